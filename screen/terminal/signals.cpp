#include "signals.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace screen::terminal {
namespace {

volatile std::sig_atomic_t gExitSignal = 0;
volatile std::sig_atomic_t gSuspend = 0;
volatile std::sig_atomic_t gContinued = 0;
volatile std::sig_atomic_t gResized = 0;
int gWake[2] = {-1, -1};

constexpr std::array<int, 7> kAll = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH};
std::array<struct sigaction, kAll.size()> gPrevious{};
std::array<bool, kAll.size()> gInstalled{};

void onSignal(int sig) {
  const int savedErrno = errno;
  switch (sig) {
    case SIGTSTP:
      gSuspend = 1;
      break;
    case SIGCONT:
      gContinued = 1;
      break;
    case SIGWINCH:
      gResized = 1;
      break;
    default:
      if (gExitSignal == 0) gExitSignal = sig;
      break;
  }
  // The self-pipe: a wait that is already blocked in poll wakes up at once, and one that is about
  // to block sees the byte, so no signal can slip in between the flag test and the wait.
  if (gWake[1] >= 0) {
    const char b = 1;
    [[maybe_unused]] const auto n = write(gWake[1], &b, 1);
  }
  errno = savedErrno;
}

}  // namespace

void installSignalHandlers() {
  if (gWake[0] < 0) {
    if (pipe(gWake) == 0) {
      for (int fd : gWake) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
      }
    }
  }
  gExitSignal = 0;
  gSuspend = 0;
  gContinued = 0;
  gResized = 0;
  for (std::size_t i = 0; i < kAll.size(); ++i) {
    struct sigaction old {};
    sigaction(kAll[i], nullptr, &old);
    gPrevious[i] = old;
    gInstalled[i] = false;
    const bool keptIgnored = old.sa_handler == SIG_IGN && kAll[i] != SIGCONT && kAll[i] != SIGWINCH;
    if (keptIgnored) continue;
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    // No SA_RESTART: a blocking read or poll returns with EINTR, though the pipe would wake it too.
    sa.sa_flags = 0;
    sigaction(kAll[i], &sa, nullptr);
    gInstalled[i] = true;
  }
}

void removeSignalHandlers() {
  for (std::size_t i = 0; i < kAll.size(); ++i) {
    if (gInstalled[i]) sigaction(kAll[i], &gPrevious[i], nullptr);
    gInstalled[i] = false;
  }
}

int signalWakeFd() noexcept {
  return gWake[0];
}

void drainSignalWake() noexcept {
  if (gWake[0] < 0) return;
  char buf[64];
  while (read(gWake[0], buf, sizeof buf) > 0) {
  }
}

int pendingExitSignal() noexcept {
  return gExitSignal;
}

bool takeSuspendRequest() noexcept {
  if (gSuspend == 0) return false;
  gSuspend = 0;
  return true;
}

bool takeContinued() noexcept {
  if (gContinued == 0) return false;
  gContinued = 0;
  return true;
}

bool takeResized() noexcept {
  if (gResized == 0) return false;
  gResized = 0;
  return true;
}

void suspendSelf() {
  // Stop with the default action, then take the signal over again for the next Ctrl-Z.
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  struct sigaction mine {};
  sigaction(SIGTSTP, &dfl, &mine);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(SIGTSTP);
  sigaction(SIGTSTP, &mine, nullptr);
}

}  // namespace screen::terminal
