#include <cmath>
#include <optional>
#include <string_view>

#include "annuity/core/result_sentence.hpp"
#include "annuity/core/solver.hpp"
#include "annuity/screens/program.hpp"
#include "annuity/screens/refusal_notice.hpp"
#include "kit/page.hpp"
#include "numbers/number_format.hpp"

namespace annuity {
namespace {

// Searches that simulate at most this many years in all take well under a second; they are made
// before anything is shown, so that every refusal comes before the input echo. Longer ones are
// shown pass by pass while they run.
constexpr long long QUICK_SEARCH_YEARS = 10'000'000;

constexpr int TRIAL_ROW = 14;
constexpr int TRIAL_COLUMN = 17;
constexpr std::string_view GAP = "                           ";
static_assert(GAP.size() == 27);

void writeInputEcho(kit::Ui& ui, const AnnuityData& data) {
  ui.writeLine("Your INPUT DATA is:");
  ui.writeLine();
  ui.writeLine("  Initial     Interest      Inflation      Retirement     Life Expectancy");
  ui.writeLine("  Amount        Rate          Rate            Age              Age");
  ui.writeLine("    $           %/yr          %/yr            yrs              yrs");
  ui.writeLine();
  const struct {
    int column;
    float value;
  } values[] = {{2, data.initialBalance},
                {17, data.interestPercent},
                {32, data.inflationPercent},
                {47, data.retirementAge},
                {64, data.lifeExpectancyAge}};
  for (const auto& v : values) {
    ui.locate(7, v.column);
    ui.writeNumber(v.value);
  }
}

// One row 14: the trial, the gap, then the balance in whatever form; the rest of the row is blanked
// so that a shorter figure never shows the tail of a longer one before it.
void writeTrialRow(kit::Ui& ui, float trial, std::string_view balance) {
  ui.locate(TRIAL_ROW, TRIAL_COLUMN);
  ui.writeNumber(std::trunc(trial));
  ui.write(GAP);
  ui.write(balance);
  ui.advanceTo(kit::COLUMNS);
  ui.write(" ");
  ui.writeLine();
}

// A refusal leaves nothing calculated, so SHOW CASH FLOW comes back here rather than show an empty
// or meaningless table. The one exception is a refused rate after a withdrawal was found: the table
// then replays that withdrawal on the changed rates, and its re-entered-data warning tells the user
// to calculate again. The last result stays in monthlyWithdrawal.
Next refuse(kit::Ui& ui, Program& program, Refusal refusal, bool clear) {
  if (refusal != Refusal::RatesInconsistent || program.data.monthlyWithdrawal <= 0.0F)
    program.calculationDone = false;
  if (clear) ui.clear();
  showRefusal(ui, refusal);
  return Next::DataMenu;
}

}  // namespace

Next calculateWithdrawal(kit::Ui& ui, Program& program) {
  AnnuityData& data = program.data;
  ui.normal();
  ui.clear();
  program.calculationDone = true;
  const std::optional<WithdrawalSearch> quick = searchWithinBudget(data, QUICK_SEARCH_YEARS);
  if (quick && quick->refusal != Refusal::None) return refuse(ui, program, quick->refusal, false);

  writeInputEcho(ui, data);
  ui.pauseSeconds(3);

  ui.writeAt(9, 27, "ONE MOMENT PLEASE");
  ui.locate(10, 1);
  ui.write("Doing iterative calculations to find your allowable monthly withdrawal rate.");
  ui.writeAt(12, 1, "         Monthly withdrawal rate        Balance of retirement account");
  const auto showPass = [&ui](const Pass& pass) {
    writeTrialRow(ui, pass.trial, numbers::formatNumber(std::trunc(pass.balance)));
  };
  WithdrawalSearch search;
  if (quick) {
    search = *quick;
    for (const Pass& pass : search.passes)
      showPass(pass);
  } else {
    search = searchWithdrawal(data, showPass);
    if (search.refusal != Refusal::None) return refuse(ui, program, search.refusal, true);
  }

  const float withdrawal = search.withdrawal;
  data.monthlyWithdrawal = withdrawal;
  writeTrialRow(ui, withdrawal, "    0    ");
  ui.writeLine();
  ui.writeLine();

  ui.colour(kit::WHITE, kit::BLACK);
  ui.writeLine(resultSentence(data, withdrawal));
  ui.writeLine();
  ui.write("This amount will be increased by your inflation rate of ");
  ui.writeNumber(data.inflationPercent);
  ui.writeLine("percent per year");
  ui.writeLine("as is shown in the CASH FLOW table.");
  ui.normal();

  kit::pressAnyKey(ui);
  return Next::MainMenu;
}

}  // namespace annuity
