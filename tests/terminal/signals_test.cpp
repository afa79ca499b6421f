#include "kit/terminal/signals.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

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

}  // namespace
