// Showing the console model: each update sends only the cells that changed since the last one
// (curses works out the shortest bytes for those), and long runs of output are throttled.

#include <algorithm>
#include <chrono>

#include "kit/terminal/colour_pairs.hpp"
#include "kit/terminal/curses.hpp"
#include "kit/terminal/glyphs.hpp"

namespace kit::terminal {
namespace {

// During long output the screen is brought up to date at most this often (about 60 times a second).
constexpr auto PRESENT_INTERVAL = std::chrono::milliseconds(16);

// vid_puts wants somewhere to send its bytes; see present() for why they are not sent.
int discard(int c) {
  return c;
}

}  // namespace

void CursesDevice::attach(const Console& console) {
  console_ = &console;
  fullRedraw_ = true;
}

void CursesDevice::drawCell(int row, int column, const Cell& cell) {
  const Look look = lookOf(cell, mode_);
  attr_t attrs = A_NORMAL;
  if (look.bold) attrs |= A_BOLD;
  if (look.blink) attrs |= A_BLINK;  // curses drops it where the terminal cannot blink
  if (look.reverse) attrs |= A_REVERSE;
  const int pair = curses_->colours > 0 ? pairIndex(look.fg, look.bg, curses_->colours) : 0;
  drawGlyph(row, column, cell.ch, attrs, pair, utf8_, curses_->narrow);
}

void CursesDevice::present() {
  serviceSignals();
  if (ended_ || console_ == nullptr) return;
  if (tooSmall_) {
    if (!noticeShown_) showTooSmallNotice();
    return;
  }
  if (!fullRedraw_ && console_->version() == drawnVersion_) return;
  const bool full = fullRedraw_;
  // Back from endwin (after a suspend) the next update puts the terminal back in the program's
  // modes and clears the screen and paints it whole by itself, so that it is this update: a
  // separate one first would paint the screen from before the suspend, and the clear below a
  // second time, which a terminal that keeps erased screens in its scrollback (VTE,
  // xfce4-terminal) keeps as a page of its own.
  const bool returning = isendwin();
  if (full) {
    // Curses takes the terminal for being in the normal pair, so that a clear would not send the
    // programs' black: on a light terminal the blank cells would stay light. So it is told
    // (sending nothing) that another pair is set, which the clear then changes to the normal one
    // explicitly. The return from endwin sets the pair itself before its clear.
    if (!returning && curses_->colours > 0) vid_puts(A_NORMAL, 1, nullptr, discard);
    werase(stdscr);
  }
  // A larger terminal shows the 80x25 screen at its top left; a 24-row one shows rows 1-24.
  const int rows = std::min(ROWS, LINES);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= COLUMNS; ++c) {
      const Cell& cell = console_->cell(r, c);
      Cell& shown = drawn_[static_cast<std::size_t>(r - 1) * COLUMNS + static_cast<std::size_t>(c - 1)];
      if (full || !(cell == shown)) {
        drawCell(r, c, cell);
        shown = cell;
      }
    }
  }
  if (console_->cursorVisible()) {
    leaveok(stdscr, FALSE);
    wmove(stdscr, std::min(console_->row(), LINES) - 1, console_->column() - 1);
    curs_set(1);
  } else {
    // Leaving the cursor wherever the last change put it saves a cursor move per update.
    leaveok(stdscr, TRUE);
    curs_set(0);
  }
  // Repaint every cell: the terminal may show anything by now (the return from endwin does so
  // by itself).
  if (full && !returning) clearok(curscr, TRUE);
  wrefresh(stdscr);
  drawnVersion_ = console_->version();
  fullRedraw_ = false;
  noticeShown_ = false;
  dirtySince_.reset();
}

void CursesDevice::outputDone() {
  serviceSignals();
  const auto t = now();
  if (!dirtySince_) {
    dirtySince_ = t;
    return;
  }
  // A burst of output that a wait follows is shown once, by the wait; long runs of output are
  // shown about 60 times a second.
  if (t - *dirtySince_ >= PRESENT_INTERVAL) present();
}

}  // namespace kit::terminal
