// Following the window's size: the terminal is asked for it after each SIGWINCH, and a window too
// small for the screens shows a notice in their place until it is large enough again.

#include <sys/ioctl.h>
#include <unistd.h>

#include <string>

#include "kit/terminal/curses.hpp"

namespace kit::terminal {
namespace {

// Rows and columns the programs need: no screen writes row 25, so 24 rows lose nothing.
constexpr int MIN_ROWS = 24;
constexpr int MIN_COLUMNS = 80;

}  // namespace

void CursesDevice::updateTooSmall() {
  const bool wasTooSmall = tooSmall_;
  tooSmall_ = LINES < MIN_ROWS || COLS < MIN_COLUMNS;
  if (wasTooSmall && !tooSmall_) ++reshown_;
}

void CursesDevice::showTooSmallNotice() {
  // Plain words in short lines, so that even a narrow window shows them.
  const std::string now = "(it has " + std::to_string(COLS) + "x" + std::to_string(LINES) + ").";
  const char* lines[] = {"The terminal is too small.", "This program needs at least", "80x24 characters",
                         now.c_str(), "Enlarge the window to go on."};
  wattrset(stdscr, A_NORMAL);
  werase(stdscr);
  int row = 0;
  for (const char* line : lines) {
    if (row >= LINES) break;
    mvwaddnstr(stdscr, row++, 0, line, COLS);
  }
  leaveok(stdscr, TRUE);
  curs_set(0);
  clearok(curscr, TRUE);
  wrefresh(stdscr);
  fullRedraw_ = true;
  noticeShown_ = true;
}

void CursesDevice::resized() {
  // curses' own idea of the size (the environment, the terminfo entry) is not trusted here: the
  // terminal driver knows the window as it is now.
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
    resizeterm(ws.ws_row, ws.ws_col);
  }
  updateTooSmall();
  fullRedraw_ = true;
  noticeShown_ = false;
  present();
}

}  // namespace kit::terminal
