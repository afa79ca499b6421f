#pragma once
// Runs a program of the kit on the real terminal: checks the terminal, sets it up, runs `program`,
// and leaves the terminal as it found it on every way out (normal end, error, signals), with the
// last screen left visible above the shell prompt.

#include <functional>
#include <string_view>

#include "kit/ui.hpp"

namespace kit::terminal {

// Returns the process exit status: 0 after a normal end, 1 without a terminal or after an error,
// 128 + signal after SIGINT, SIGTERM, SIGHUP or SIGQUIT. The command line is the caller's: a
// program comes here only when it has no arguments to handle.
int runOnTerminal(std::string_view programName, const std::function<void(Ui&)>& program);

}  // namespace kit::terminal
