#include "kit/terminal/signals.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "files/file_access.hpp"

namespace {

// Under `ulimit -f` a write beyond the limit raises SIGXFSZ, whose default action kills the
// process: the program must see the write fail with EFBIG instead, as any failed save.
TEST(Signals, AWriteBeyondTheFileSizeLimitFailsInsteadOfKilling) {
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    kit::terminal::installSignalHandlers();
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &limit);
    char path[] = "/tmp/file-size-limit-XXXXXX";
    const int fd = mkstemp(path);
    unlink(path);
    const ssize_t n = fd >= 0 ? write(fd, "x", 1) : 0;
    _exit(n < 0 && errno == EFBIG ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not fail with EFBIG";
}

// A screen's save that Ctrl-C or kill interrupts: the save goes to its end with nothing left
// behind, and the signal then reaches the screens' own handler, which ends the program (and gives
// the terminal back) as it would have without the save.
TEST(Signals, ASignalDuringASaveReachesTheScreensAfterIt) {
  char folder[] = "/tmp/save-signal-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string file = std::string(folder) + "/SMITH.WAG";
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    kit::terminal::installSignalHandlers();
    const outcome::Result<void> saved = files::replaceFile(file, "new\r\n", [](files::SaveStep step) {
      if (step == files::SaveStep::Rename) {
        kill(getpid(), SIGTERM);
        if (kit::terminal::pendingExitSignal() != 0) _exit(3);  // handled in the middle of the save
      }
      return false;
    });
    _exit(!saved.ok() ? 1 : kit::terminal::pendingExitSignal() == SIGTERM ? 0 : 2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save failed; 2: the signal was lost; 3: it came mid-save";
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"SMITH.WAG"});
  std::filesystem::remove_all(folder);
}

}  // namespace
