#include "kit/terminal/signals.hpp"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace kit::terminal {
namespace {

volatile std::sig_atomic_t gExitSignal = 0;
volatile std::sig_atomic_t gSuspend = 0;
volatile std::sig_atomic_t gContinued = 0;
volatile std::sig_atomic_t gResized = 0;
int gWake[2] = {-1, -1};

constexpr std::array<int, 7> kAll = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH};
std::array<struct sigaction, kAll.size()> gPrevious{};
std::array<bool, kAll.size()> gInstalled{};

// The signals whose default action ends the process at once (most of them with a core dump).
constexpr std::array<int, 16> kFatal = {SIGSEGV, SIGBUS,  SIGFPE,  SIGILL,  SIGABRT,   SIGTRAP,
                                        SIGSYS,  SIGXCPU, SIGPIPE, SIGALRM, SIGVTALRM, SIGPROF,
                                        SIGUSR1, SIGUSR2, SIGPOLL, SIGPWR};
std::array<struct sigaction, kFatal.size()> gFatalPrevious{};
std::array<bool, kFatal.size()> gFatalInstalled{};
struct sigaction gFileSizePrevious {};
bool gFileSizeChanged = false;

// A stack of its own for the crash handler, so that a stack overflow can still be handled.
alignas(16) std::array<char, 64 * 1024> gAltStack{};

termios gStartModes{};
volatile std::sig_atomic_t gHaveStartModes = 0;
std::array<char, 256> gReset{};
volatile std::sig_atomic_t gResetLength = 0;

void onFatalSignal(int sig) {
  const int savedErrno = errno;
  if (gHaveStartModes != 0) tcsetattr(STDIN_FILENO, TCSAFLUSH, &gStartModes);
  const auto length = static_cast<std::size_t>(gResetLength);
  std::size_t done = 0;
  while (done < length) {
    const ssize_t n = write(STDOUT_FILENO, gReset.data() + done, length - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  // The disposition found at start takes over: the default action (core dump and all), or a
  // sanitizer's report. The signal stays blocked until this handler returns; then it is delivered
  // again (raised here, or the faulting instruction runs again).
  for (std::size_t i = 0; i < kFatal.size(); ++i) {
    if (kFatal[i] == sig) sigaction(sig, &gFatalPrevious[i], nullptr);
  }
  raise(sig);
  errno = savedErrno;
}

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
  gHaveStartModes = tcgetattr(STDIN_FILENO, &gStartModes) == 0 ? 1 : 0;
  stack_t stack{};
  stack.ss_sp = gAltStack.data();
  stack.ss_size = gAltStack.size();
  sigaltstack(&stack, nullptr);
  for (std::size_t i = 0; i < kFatal.size(); ++i) {
    struct sigaction old {};
    sigaction(kFatal[i], nullptr, &old);
    gFatalPrevious[i] = old;
    gFatalInstalled[i] = false;
    if (old.sa_handler == SIG_IGN) continue;
    struct sigaction sa {};
    sa.sa_handler = onFatalSignal;
    sigfillset(&sa.sa_mask);
    sa.sa_flags = SA_ONSTACK;
    sigaction(kFatal[i], &sa, nullptr);
    gFatalInstalled[i] = true;
  }
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  gFileSizeChanged = sigaction(SIGXFSZ, &ignore, &gFileSizePrevious) == 0;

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
  for (std::size_t i = 0; i < kFatal.size(); ++i) {
    if (gFatalInstalled[i]) sigaction(kFatal[i], &gFatalPrevious[i], nullptr);
    gFatalInstalled[i] = false;
  }
  if (gFileSizeChanged) sigaction(SIGXFSZ, &gFileSizePrevious, nullptr);
  gFileSizeChanged = false;
  gResetLength = 0;
  gHaveStartModes = 0;
}

void setTerminalResetBytes(std::string_view bytes) noexcept {
  gResetLength = 0;  // a crash meanwhile writes nothing rather than half of the new bytes
  const std::size_t n = std::min(bytes.size(), gReset.size() - 1);
  if (n > 0) std::memcpy(gReset.data(), bytes.data(), n);
  gResetLength = static_cast<std::sig_atomic_t>(n);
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

}  // namespace kit::terminal
