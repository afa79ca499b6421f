// The signals a save holds, and those it leaves alone: one the caller already blocks stays the
// caller's, blocked and waiting after the save; one the caller does not block waits for the end of
// the save and then takes its course.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "files/file_access.hpp"

namespace {

namespace fs = std::filesystem;

// Child statuses: what went wrong, for the message.
enum Outcome { Held = 0, SaveFailed = 1, Unblocked = 2, NotWaiting = 3, CameMidSave = 4 };

volatile std::sig_atomic_t arrived = 0;
void note(int) {
  arrived = 1;
}

TEST(SaveSignals, OneTheCallerBlocksStaysBlockedAndWaitingAfterTheSave) {
  char pattern[] = "/tmp/save-blocked-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const fs::path folder = pattern;
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // SIGTERM blocked by the caller, with its default action: a save that unblocked it would end
    // the child there and then.
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    ::sigprocmask(SIG_BLOCK, &term, nullptr);
    // SIGINT not blocked: the save holds it, and it reaches the handler only after the save.
    std::signal(SIGINT, note);
    const std::string file = (folder / "SMITH.WAG").string();
    const outcome::Result<void> saved = files::replaceFile(file, "new\r\n", [](files::SaveStep step) {
      if (step == files::SaveStep::Rename) {
        ::kill(::getpid(), SIGTERM);
        ::kill(::getpid(), SIGINT);
        if (arrived != 0) ::_exit(CameMidSave);
      }
      return false;
    });
    if (!saved.ok()) ::_exit(SaveFailed);
    sigset_t now;
    ::sigprocmask(SIG_BLOCK, nullptr, &now);
    if (sigismember(&now, SIGTERM) != 1) ::_exit(Unblocked);
    sigset_t waiting;
    ::sigpending(&waiting);
    if (sigismember(&waiting, SIGTERM) != 1 || arrived == 0) ::_exit(NotWaiting);
    ::_exit(Held);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << " during or after the save";
  EXPECT_EQ(WEXITSTATUS(status), Held)
      << "1: the save failed; 2: SIGTERM no longer blocked; 3: a signal was lost; 4: SIGINT came mid-save";
  fs::remove_all(folder);
}

}  // namespace
