// A save with a backup killed (SIGKILL) at random points, over and over: every kill leaves each
// visible file as it was or as it was to be, and the next save of that name finishes or undoes
// what the killed one left, so that nothing hidden stays behind.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "files/file_access.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr uid_t NOBODY = 65534;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "(none)";
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> hiddenNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with('.')) names.push_back(entry.path().filename().string());
  return names;
}

struct KillCase {
  const char* name;
  bool copied;                     // the old file copied rather than linked, as across file systems
  bool ordinary;                   // run as an ordinary user (nobody) when the tests run as root
  bool rootSavingNobodys = false;  // root saving the files of nobody, whose owner they keep
};

class KilledSave : public ::testing::TestWithParam<KillCase> {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/killed-save-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The save of `bytes` to PUBLIC.WAG with PUBLIC.BAK, in a child killed after `delay` (none: let
  // it end); whether it ended of itself.
  bool saveIn(const std::string& bytes, std::chrono::nanoseconds delay, bool kill) const {
    const KillCase c = GetParam();
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (c.ordinary && ::geteuid() == 0 && (::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0)) ::_exit(99);
      if (::chdir(folder_.c_str()) != 0) ::_exit(98);
      const files::SaveFault fault = [&c](files::SaveStep step) {
        return c.copied && step == files::SaveStep::LinkOld;
      };
      ::_exit(files::replaceFileKeepingOld("PUBLIC.WAG", "PUBLIC.BAK", bytes, fault).ok() ? 0 : 1);
    }
    if (kill) {
      std::this_thread::sleep_for(delay);
      ::kill(pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "the save failed: " << WEXITSTATUS(status);
    return WIFEXITED(status);
  }

  // The files as before the save: PUBLIC.WAG and an older PUBLIC.BAK, given to the user of the case.
  void lay(const std::string& wage, const std::string& backup) const {
    for (const auto& entry : fs::directory_iterator(folder_))
      fs::remove(entry.path());
    writeFile(folder_ / "PUBLIC.WAG", wage);
    writeFile(folder_ / "PUBLIC.BAK", backup);
    if ((GetParam().ordinary || GetParam().rootSavingNobodys) && ::geteuid() == 0) {
      for (const char* name : {".", "PUBLIC.WAG", "PUBLIC.BAK"})
        EXPECT_EQ(::chown((folder_ / name).c_str(), NOBODY, NOBODY), 0);
    }
  }

  fs::path folder_;
};

TEST_P(KilledSave, LeavesEachFileAsBeforeOrAfterAndTheNextSaveCleansUp) {
  if (GetParam().rootSavingNobodys && ::geteuid() != 0)
    GTEST_SKIP() << "only root saves another user's files";
  // How long a whole save takes here, so that the kills fall across all of it.
  lay("A", "Z");
  const Clock::time_point begun = Clock::now();
  constexpr int TIMED = 5;
  for (int i = 0; i < TIMED; ++i)
    saveIn("B", {}, false);
  const auto span = (Clock::now() - begun) / TIMED;

  std::mt19937 random(20270104);
  std::uniform_int_distribution<long long> delay(
      0, std::chrono::duration_cast<std::chrono::nanoseconds>(span).count());
  std::map<std::string, int> seen;  // the visible pair after a kill, and how often
  int kills = 0;
  int leftHidden = 0;
  const Clock::time_point end = Clock::now() + std::chrono::seconds(4);
  while (kills < 400 && Clock::now() < end) {
    lay("A", "Z");
    const bool ended = saveIn("B", std::chrono::nanoseconds(delay(random)), true);
    const std::string wage = readFile(folder_ / "PUBLIC.WAG");
    const std::string backup = readFile(folder_ / "PUBLIC.BAK");
    ++seen[(ended ? "ended: " : "killed: ") + wage + "," + backup];
    if (!ended) ++kills;
    // A: the old wage file, B: the new one, Z: the older backup. Before (A,Z), the new file placed
    // with the older backup still there (B,Z), after (B,A); never the older backup gone while the
    // wage file is old (A,A).
    const bool allowed =
        (wage == "A" && backup == "Z") || (wage == "B" && backup == "Z") || (wage == "B" && backup == "A");
    ASSERT_TRUE(allowed) << "PUBLIC.WAG " << wage << ", PUBLIC.BAK " << backup;
    if (!hiddenNames(folder_).empty()) ++leftHidden;

    // The next save finishes the killed one (the backup is then the file it replaced) or undoes it.
    const bool placed = wage == "B";
    saveIn("C", {}, false);
    EXPECT_EQ(readFile(folder_ / "PUBLIC.WAG"), "C");
    EXPECT_EQ(readFile(folder_ / "PUBLIC.BAK"), placed ? "B" : "A");
    EXPECT_EQ(hiddenNames(folder_), std::vector<std::string>{})
        << "after a kill that left " << wage << "," << backup;
  }
  std::cout << GetParam().name << ": " << kills << " kills, " << leftHidden << " left a hidden name\n";
  for (const auto& [state, count] : seen)
    std::cout << "  " << state << ": " << count << '\n';
  EXPECT_GT(kills, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, KilledSave,
                         ::testing::Values(KillCase{"linked", false, false}, KillCase{"copied", true, false},
                                           KillCase{"linked_as_nobody", false, true},
                                           KillCase{"copied_as_nobody", true, true},
                                           KillCase{"root_saving_nobodys", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
