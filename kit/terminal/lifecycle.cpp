// The device's life on the terminal: taking it over, giving it to the shell for a suspend and
// back, and leaving it as found on every way out. Curses is used for what it does well, working
// out the shortest byte sequence that turns what the terminal shows into the next screen; the
// keyboard it leaves alone (see input.cpp).

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "kit/terminal/colour_pairs.hpp"
#include "kit/terminal/curses.hpp"
#include "kit/terminal/glyphs.hpp"
#include "kit/terminal/signals.hpp"
#include "kit/terminal/terminfo.hpp"

namespace kit::terminal {
namespace {

// The program draws on the terminal's normal screen, never on the alternate one, as the PC
// programs drew on their one screen. Then the exit screen is not a copy written again after the
// program has ended (which could only approximate it: plain text, the frames in ASCII outside
// UTF-8, colours only as far as each row's text, the wrong place where the alternate screen is
// ignored, as in GNU screen) but the very cells the user saw, left where they are. Curses has no
// switch for it: newterm has already queued the switch to the alternate screen, so an update that
// draws nothing sends it out, the way back goes right behind it, and then both capabilities are
// emptied in curses' own copy (tigetstr answers with it), so that neither a later update nor the
// return from a suspend switches again. Not endwin: the first update after it would clear the
// screen in the terminal's own colours, and the first screen's clear in black would then push
// that empty page into the scrollback of a terminal that keeps cleared screens there (VTE).
void stayOnNormalScreen() noexcept {
  if (hasCapability("smcup")) {
    // Nor does the update clear (the alternate screen, for nothing) or move the cursor: the way
    // back puts the cursor where the shell had it, and curses must still take its place for
    // unknown, or the first screen, painted cell by cell where the terminal cannot clear in a
    // colour (tmux, screen), would begin wherever that is.
    clearok(newscr, FALSE);
    leaveok(newscr, TRUE);
    doupdate();
    // putp writes to stdout's buffer, not to curses' own, which the update has just emptied.
    sendCapability("rmcup");
    std::fflush(stdout);
  }
  for (const char* capability : {"smcup", "rmcup"}) {
    if (hasCapability(capability)) *tigetstr(capability) = '\0';
  }
}

// The program's screen means nothing to the shell that takes the terminal over: it gets an empty
// screen in its own colours.
void clearForShell() noexcept {
  sendCapability("sgr0");
  sendCapability("op");
  sendCapability("clear");
  std::fflush(stdout);
}

}  // namespace

CursesDevice::CursesDevice() : curses_(std::make_unique<Curses>()), utf8_(localeIsUtf8()), decoder_(utf8_) {
  // The size comes from the terminal itself: LINES and COLUMNS in the environment would pin it and
  // defeat the resize handling. (use_env(FALSE) alone would fall back to the terminfo size.)
  use_env(FALSE);
  use_tioctl(TRUE);
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0')
    throw std::runtime_error("TERM is not set: the terminal type is unknown");
  curses_->screen = newterm(nullptr, stdout, stdin);
  if (curses_->screen == nullptr)
    throw std::runtime_error(std::string("unknown terminal type \"") + term + "\"");
  set_term(curses_->screen);
  stayOnNormalScreen();
  // A terminal that cannot place the cursor (TERM=dumb) would get every screen as one long line.
  if (!hasCapability("cup")) {
    endwin();
    delscreen(curses_->screen);
    throw std::runtime_error(std::string("the terminal type \"") + term + "\" cannot position the cursor");
  }
  // cbreak, not raw: Ctrl-C, Ctrl-\ and Ctrl-Z keep raising their signals, which are handled in
  // one place whatever the program is doing. nonl: Enter arrives as CR, as on the PC.
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  // Ctrl-S would freeze the output until Ctrl-Q (flow control), which no PC keyboard did; curses
  // keeps the modes as set here for every return from a suspend, and endwin restores the shell's.
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) == 0) {
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
    def_prog_mode();
  }
  // Curses would cut an update short whenever a key is waiting; keys are read here, not by
  // curses, so it would only leave stale screens behind while a user types ahead.
  typeahead(-1);
  curs_set(0);
  leaveok(stdscr, TRUE);

  const Colours colours = startColours();
  mode_ = colours.mode;
  curses_->colours = colours.count;
  curses_->narrow = narrowGlyphs();

  wbkgdset(stdscr, ' ' | static_cast<chtype>(COLOR_PAIR(0)));
  werase(stdscr);
  updateTooSmall();
  // What a crash sends before the process dies (see installSignalHandlers): what an ending by a
  // signal does through curses, written in advance.
  setTerminalResetBytes(capabilityBytes("sgr0") + capabilityBytes("op") + capabilityBytes("clear") +
                        capabilityBytes("cnorm"));
}

CursesDevice::~CursesDevice() {
  restore(false);
}

void CursesDevice::resumed() {
  // Whoever had the terminal meanwhile (the shell) left its own modes behind.
  reset_prog_mode();
  resized();  // the window may have changed size while stopped; redraws whole either way
}

void CursesDevice::serviceSignals() {
  if (ended_) return;
  if (const int sig = pendingExitSignal(); sig != 0) throw SignalExit{sig};
  if (takeSuspendRequest()) {
    // Ctrl-Z: give the terminal back as the shell expects it, stop, and come back with the screen
    // drawn whole (the shell has written over it).
    endwin();
    clearForShell();
    suspendSelf();
    takeContinued();
    resumed();
  }
  if (takeContinued()) resumed();  // continued after a stop that was not ours (SIGSTOP)
  if (takeResized()) resized();
  if (const int sig = pendingExitSignal(); sig != 0) throw SignalExit{sig};
}

void CursesDevice::restore(bool keepScreen) {
  if (ended_) return;
  ended_ = true;
  setTerminalResetBytes({});
  if (keepScreen && console_ != nullptr && !tooSmall_) {
    // The last screen is on the terminal already, cell for cell, across whole rows: it stays as
    // it is. Only the cursor goes where the program left it, so that the shell goes on there,
    // and the colours go back to the terminal's own for what the shell writes. endwin is not
    // used: it would move the cursor to the bottom row and clear that row in the terminal's
    // colours.
    leaveok(stdscr, FALSE);
    wmove(stdscr, std::min(console_->row(), LINES) - 1, console_->column() - 1);
    curs_set(1);
    wrefresh(stdscr);
    sendCapability("sgr0");
    sendCapability("op");
    reset_shell_mode();
    std::fflush(stdout);
  } else {
    endwin();
    clearForShell();
  }
  delscreen(curses_->screen);
  curses_->screen = nullptr;
}

}  // namespace kit::terminal
