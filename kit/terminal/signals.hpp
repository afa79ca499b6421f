#pragma once
// The signals a program on the terminal answers. The handlers only record what arrived and wake
// the wait on the keyboard; everything else (restoring the terminal, suspending, redrawing) is done
// by normal code in the device, where it is safe to call curses and to throw.

#include <string_view>

namespace kit::terminal {

// Thrown by the device when SIGINT, SIGTERM, SIGHUP or SIGQUIT asked the program to end (or the
// terminal went away); it unwinds the program up to runOnTerminal. It is not a
// std::exception, so a program's own error handling does not swallow it.
struct SignalExit {
  int signal;
};

// Installs the handlers (before curses starts, so that curses does not install its own). A signal
// that was ignored when the program started stays ignored, as `nohup` and shells expect.
//
// It also saves the terminal modes as found, for the signals that end the program at once (a
// crash such as SIGSEGV or SIGABRT, and the rarer ending signals such as SIGUSR1 or SIGALRM):
// their handler puts those modes back, writes the bytes given to setTerminalResetBytes (attributes,
// colours, screen and cursor back to normal) and lets the signal take its course.
// Only async-signal-safe calls are made there. SIGXFSZ is ignored, so that a write beyond the
// file-size limit fails with EFBIG and is reported like any failed save instead of killing the
// program.
void installSignalHandlers();
// Puts back the dispositions found at start.
void removeSignalHandlers();
// The bytes that give the screen back to the shell after a crash (copied; at most 255). Empty
// when no screen needs giving back.
void setTerminalResetBytes(std::string_view bytes) noexcept;

// Readable when a signal has arrived since the last drainSignalWake(); poll it beside the keyboard.
int signalWakeFd() noexcept;
void drainSignalWake() noexcept;

// The first end-asking signal that arrived, or 0.
int pendingExitSignal() noexcept;
// Each returns and clears its flag.
bool takeSuspendRequest() noexcept;
bool takeContinued() noexcept;
bool takeResized() noexcept;

// Stops the process as the default SIGTSTP action would and returns once it is continued.
void suspendSelf();

}  // namespace kit::terminal
