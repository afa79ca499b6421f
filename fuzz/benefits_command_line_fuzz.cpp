// Whole command lines of benefits under libFuzzer: import, report and couple (and any command the
// program adds), with their options and values in any order and form. Besides "no crash, no
// undefined behaviour, no leak", every run ends with one of the three exit statuses, and a run
// leaves no temporary name in the folder. The folder holds two statements and the wage files they
// make (an insured worker above the taxable maximum and one short of credits), so that report and
// couple reach their computations.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "benefits/commands/commands.hpp"
#include "fuzz/command_line_words.hpp"

namespace {

fuzz_support::Folder* folder = nullptr;

std::string statement(const std::string& name, const std::string& born, int from, int to, int amount) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<osss:OnlineSocialSecurityStatementData xmlns:osss=\"http://ssa.gov/osss/schemas/2.0\">\n"
      "<osss:UserInformation><osss:Name>" +
      name + "</osss:Name><osss:DateOfBirth>" + born +
      "</osss:DateOfBirth></osss:UserInformation><osss:EarningsRecord>\n";
  for (int year = from; year <= to; ++year)
    text += "<osss:Earnings startYear=\"" + std::to_string(year) + "\" endYear=\"" + std::to_string(year) +
            "\"><osss:FicaEarnings>" + std::to_string(amount) + "</osss:FicaEarnings></osss:Earnings>\n";
  return text + "</osss:EarningsRecord></osss:OnlineSocialSecurityStatementData>\n";
}

int run(std::initializer_list<const char*> words) {
  std::vector<std::string> kept(words.begin(), words.end());
  std::vector<char*> argv;
  for (std::string& word : kept)
    argv.push_back(word.data());
  argv.push_back(nullptr);
  return benefits::runBenefitsCommandLine(static_cast<int>(kept.size()), argv.data());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  folder = new fuzz_support::Folder("benefits-command-line-fuzz");
  std::ofstream("harold.xml") << statement("HAROLD QUILLFEATHER", "1960-06-15", 1982, 2025, 999999);
  std::ofstream("rosa.xml") << statement("ROSALIND T ABERNETHY", "1961-07-04", 1979, 1983, 1200);
  fuzz_support::check(run({"benefits", "import", "harold.xml"}) == 0, "the insured worker's import");
  fuzz_support::check(run({"benefits", "import", "rosa.xml"}) == 0, "the second import");
  folder->keep();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::CommandLine line("benefits", data, size);
  if (!line.runnable()) return 0;
  const int status = benefits::runBenefitsCommandLine(line.argc(), line.argv());
  fuzz_support::check(status == 0 || status == 1 || status == 2, "an exit status of the scheme");
  for (const auto& entry : std::filesystem::directory_iterator("."))
    fuzz_support::check(entry.path().filename().string().front() != '.', "no temporary name left");
  folder->restore();
  return 0;
}
