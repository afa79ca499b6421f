#pragma once
// Runs a program of the kit on the real terminal: checks the arguments and the terminal, sets the
// terminal up, runs `program`, and leaves the terminal as it found it on every way out (normal end,
// error, signals), with the last screen left visible above the shell prompt.

#include <functional>
#include <string_view>

#include "screen/ui.hpp"

namespace kit::terminal {

// Returns the process exit status: 0 after a normal end, 1 without a terminal or after an error,
// 2 for a bad command line, 128 + signal after SIGINT, SIGTERM, SIGHUP or SIGQUIT.
int runOnTerminal(int argc, char** argv, std::string_view programName, std::string_view summary,
                  const std::function<void(Ui&)>& program);

}  // namespace kit::terminal
