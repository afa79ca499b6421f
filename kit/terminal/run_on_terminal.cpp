// The main of a program on the real terminal: the checks, and the one place where
// every way out (normal end, error, signal) gives the terminal back as it was found.

#include "kit/terminal/run_on_terminal.hpp"

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "kit/terminal/curses_device.hpp"
#include "kit/terminal/signals.hpp"

namespace kit::terminal {

int runOnTerminal(std::string_view programName, const std::function<void(Ui&)>& program) {
  const std::string name(programName);
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    std::cerr << name << ": needs an interactive terminal (standard input and output must both be one)\n";
    return 1;
  }
  std::setlocale(LC_ALL, "");

  installSignalHandlers();
  int status = 0;
  std::string error;
  std::unique_ptr<CursesDevice> device;
  try {
    device = std::make_unique<CursesDevice>();
    Ui ui(*device);
    program(ui);
    device->present();
    device->restore(true);
  } catch (const SignalExit& e) {
    status = 128 + e.signal;
  } catch (const std::exception& e) {
    status = 1;
    error = e.what();
  } catch (...) {
    status = 1;
    error = "unexpected error";
  }
  if (device) device->restore(false);  // does nothing after a normal end
  removeSignalHandlers();
  // Only now, with the terminal back in its own modes and the screen cleared, can a message be
  // read: written earlier, the restore would clear it away.
  if (!error.empty()) std::cerr << name << ": " << error << '\n';
  return status;
}

}  // namespace kit::terminal
