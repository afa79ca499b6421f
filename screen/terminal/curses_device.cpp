// The ncursesw backend. Curses is used for what it does well, working out the shortest byte
// sequence that turns what the terminal shows into the next screen; the keyboard is read straight
// from standard input, because curses' own key reading cannot wait on a deadline together with the
// signals, and its escape-sequence timing (a full second for a lone ESC) does not suit these menus.

#include "curses_device.hpp"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "screen/cp437.hpp"
#include "signals.hpp"

// curses.h names its screen type `struct screen`, which clashes with the kit's namespace: it is
// renamed here (only the pointer type SCREEN is used, and C functions do not mangle their argument
// types). NCURSES_NOMACROS keeps curses' function-like macros such as clear() and timeout() from
// rewriting member calls of the same names. It comes after the kit's headers
// because it defines KEY_ENTER and KEY_BACKSPACE as macros of its own.
#define NCURSES_NOMACROS 1
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#define screen curses_screen_type
#include <curses.h>
#undef screen
// From term.h, which cannot be included here: its capability macros (lines, columns...) would
// rewrite ordinary names.
extern "C" int tputs(const char* str, int affcnt, int (*putc)(int));

namespace screen::terminal {
namespace {

// Rows and columns the programs need: no screen writes row 25, so 24 rows lose nothing.
constexpr int MIN_ROWS = 24;
constexpr int MIN_COLUMNS = 80;

// During long output the screen is brought up to date at most this often (about 60 times a second).
constexpr auto PRESENT_INTERVAL = std::chrono::milliseconds(16);

bool localeIsUtf8() noexcept {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

bool hasString(const char* capability) noexcept {
  char* s = tigetstr(capability);
  // tigetstr answers (char*)-1 for a name that is not a string capability.
  return s != nullptr && reinterpret_cast<std::intptr_t>(s) != -1 && *s != '\0';
}

// The curses colour pair of a pair of ANSI colours. Pair 0 cannot be redefined by init_pair, so it
// is made the programs' normal pair (light grey on black) with assume_default_colors, and the slot
// that pair would have had holds black on black instead. That fits the 8-colour table into the 64
// pairs that xterm, screen and tmux describe.
int pairIndex(int fg, int bg, int colours) noexcept {
  const int raw = fg * colours + bg;
  const int normal = 7 * colours;
  if (raw == normal) return 0;
  if (raw == 0) return normal;
  return raw;
}

// Without a UTF-8 locale, the frame and shade characters go through the terminal's line-drawing
// set (single lines only: it has no double ones); where that is missing curses itself falls back to
// + - |. Everything else becomes its plain ASCII stand-in, never a byte the terminal would garble.
chtype narrowGlyph(std::uint8_t code) {
  switch (code) {
    case 0xC9:
    case 0xD5:
    case 0xD6:
    case 0xDA:
      return ACS_ULCORNER;
    case 0xBB:
    case 0xB7:
    case 0xB8:
    case 0xBF:
      return ACS_URCORNER;
    case 0xC8:
    case 0xD3:
    case 0xD4:
    case 0xC0:
      return ACS_LLCORNER;
    case 0xBC:
    case 0xBD:
    case 0xBE:
    case 0xD9:
      return ACS_LRCORNER;
    case 0xBA:
    case 0xB3:
      return ACS_VLINE;
    case 0xCD:
    case 0xC4:
      return ACS_HLINE;
    case 0xCC:
    case 0xC3:
    case 0xC6:
    case 0xC7:
      return ACS_LTEE;
    case 0xB9:
    case 0xB4:
    case 0xB5:
    case 0xB6:
      return ACS_RTEE;
    case 0xCB:
    case 0xC2:
    case 0xD1:
    case 0xD2:
      return ACS_TTEE;
    case 0xCA:
    case 0xC1:
    case 0xCF:
    case 0xD0:
      return ACS_BTEE;
    case 0xCE:
    case 0xC5:
    case 0xD7:
    case 0xD8:
      return ACS_PLUS;
    case 0xB0:
    case 0xB1:
    case 0xB2:
      return ACS_CKBOARD;
    case 0xDB:
      return ACS_BLOCK;
    case 0x18:
    case 0x1E:
      return ACS_UARROW;
    case 0x19:
    case 0x1F:
      return ACS_DARROW;
    case 0x1A:
    case 0x10:
      return ACS_RARROW;
    case 0x1B:
    case 0x11:
      return ACS_LARROW;
    case 0xF8:
      return ACS_DEGREE;
    case 0xF1:
      return ACS_PLMINUS;
    case 0xF9:
    case 0xFA:
      return ACS_BULLET;
    case 0x04:
      return ACS_DIAMOND;
    case 0xF3:
      return ACS_LEQUAL;
    case 0xF2:
      return ACS_GEQUAL;
    case 0xE3:
      return ACS_PI;
    case 0x9C:
      return ACS_STERLING;
    default:
      return static_cast<chtype>(static_cast<unsigned char>(cp437ToAscii(code)));
  }
}

}  // namespace

struct CursesDevice::Curses {
  SCREEN* screen = nullptr;
  int colours = 0;  // 16 or 8 in the colour modes
  std::array<chtype, 256> narrow{};
};

namespace {

// Collects what tputs writes (with its padding), for bytes sent later without curses.
std::string* gCollected = nullptr;
int collect(int c) {
  gCollected->push_back(static_cast<char>(c));
  return c;
}

std::string capabilityBytes(const char* capability) {
  std::string out;
  if (!hasString(capability)) return out;
  gCollected = &out;
  tputs(tigetstr(capability), 1, collect);
  gCollected = nullptr;
  return out;
}

int discard(int c) {
  return c;
}

void sendCapability(const char* capability) {
  if (hasString(capability)) putp(tigetstr(capability));
}

// The program draws on the terminal's normal screen, never on the alternate one, as the PC
// programs drew on their one screen. Then the exit screen is not a copy written again after the
// program has ended (which could only approximate it: plain text, the frames in ASCII outside
// UTF-8, colours only as far as each row's text, the wrong place where the alternate screen is
// ignored, as in GNU screen) but the very cells the user saw, left where they are. Curses has no
// switch for it: newterm has already queued the switch to the alternate screen, so it is sent
// out together with the way back at once (endwin) before anything is drawn, and then both
// capabilities are emptied in curses' own copy (tigetstr answers with it), so that neither a
// later update nor the return from a suspend switches again.
void stayOnNormalScreen() {
  endwin();
  for (const char* capability : {"smcup", "rmcup"}) {
    if (hasString(capability)) *tigetstr(capability) = '\0';
  }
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
  if (!hasString("cup")) {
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

  if (has_colors() && start_color() == OK) {
    if (COLORS >= 16 && COLOR_PAIRS >= 256) {
      mode_ = ColourMode::Sixteen;
      curses_->colours = 16;
    } else if (COLORS >= 8 && COLOR_PAIRS >= 64) {
      mode_ = ColourMode::Eight;
      curses_->colours = 8;
    }
  }
  if (curses_->colours > 0) {
    const int n = curses_->colours;
    // Pair 0 painted explicitly (not as the terminal's own default colours, which may be dark on
    // white): the screens were drawn for a black background.
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    for (int fg = 0; fg < n; ++fg) {
      for (int bg = 0; bg < n; ++bg) {
        const int p = pairIndex(fg, bg, n);
        if (p != 0) init_pair(static_cast<short>(p), static_cast<short>(fg), static_cast<short>(bg));
      }
    }
  } else {
    mode_ = hasString("rev") || hasString("smso") ? ColourMode::Mono : ColourMode::Plain;
  }
  for (int code = 0; code < 256; ++code)
    curses_->narrow[static_cast<std::size_t>(code)] = narrowGlyph(static_cast<std::uint8_t>(code));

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

void CursesDevice::attach(const Console& console) {
  console_ = &console;
  fullRedraw_ = true;
}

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

void CursesDevice::drawCell(int row, int column, const Cell& cell) {
  const Look look = lookOf(cell, mode_);
  attr_t attrs = A_NORMAL;
  if (look.bold) attrs |= A_BOLD;
  if (look.blink) attrs |= A_BLINK;  // curses drops it where the terminal cannot blink
  if (look.reverse) attrs |= A_REVERSE;
  const int pair = curses_->colours > 0 ? pairIndex(look.fg, look.bg, curses_->colours) : 0;
  if (utf8_) {
    wchar_t text[2] = {static_cast<wchar_t>(cp437ToUnicode(cell.ch)), L'\0'};
    cchar_t cc;
    setcchar(&cc, text, attrs, static_cast<short>(pair), nullptr);
    // The n-string form places the cell without moving the cursor, so the bottom-right cell is no
    // special case (adding a character there would try to scroll).
    mvwadd_wchnstr(stdscr, row - 1, column - 1, &cc, 1);
  } else {
    const chtype ch = curses_->narrow[cell.ch] | attrs | static_cast<chtype>(COLOR_PAIR(pair));
    mvwaddchnstr(stdscr, row - 1, column - 1, &ch, 1);
  }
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
  if (full) {
    // Back from endwin (at start, after a suspend) curses first clears the screen in the
    // terminal's own colours, and then takes the terminal for being in the normal pair, so that
    // the clear below would not send the programs' black: on a light terminal the blank cells
    // would stay light. So the return is made first, and then curses is told (sending nothing)
    // that another pair is set, which the clear then changes to the normal one explicitly.
    if (isendwin()) doupdate();
    if (curses_->colours > 0) vid_puts(A_NORMAL, 1, nullptr, discard);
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
  if (full) clearok(curscr, TRUE);  // repaint every cell: the terminal may show anything by now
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

void CursesDevice::resized() {
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
    resizeterm(ws.ws_row, ws.ws_col);
  }
  updateTooSmall();
  fullRedraw_ = true;
  noticeShown_ = false;
  present();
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

void CursesDevice::pollInput(int ms) {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signalWakeFd(), POLLIN, 0}};
  const int n = poll(fds, fds[1].fd >= 0 ? 2 : 1, ms);
  if (n <= 0) return;  // time-out, or EINTR from a signal: the caller looks at the flags
  if (fds[1].fd >= 0 && (fds[1].revents & POLLIN) != 0) drainSignalWake();
  if ((fds[0].revents & POLLIN) != 0) {
    char buf[512];
    const ssize_t got = read(STDIN_FILENO, buf, sizeof buf);
    if (got > 0) {
      decoder_.feed(std::string_view(buf, static_cast<std::size_t>(got)));
      lastInput_ = now();
      return;
    }
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
    throw SignalExit{SIGHUP};  // end of input: the terminal has gone away
  }
  if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) throw SignalExit{SIGHUP};
}

void CursesDevice::decodeKeys(bool flush) {
  while (auto key = decoder_.next(flush))
    keys_.push_back(*key);
}

bool CursesDevice::waitForKey(std::optional<Clock::duration> timeout) {
  std::optional<Clock::time_point> deadline;
  if (timeout) deadline = now() + *timeout;
  for (;;) {
    serviceSignals();
    if (tooSmall_) {
      // Nothing can be seen, so nothing typed now is meant for the program, and the program does
      // not go on (a pause waits too) until the window is large enough again.
      keys_.clear();
      decoder_.clear();
      pollInput(-1);
      decoder_.clear();
      continue;
    }
    const auto t = now();
    decodeKeys(decoder_.incomplete() && t - lastInput_ >= std::chrono::milliseconds(ESC_DELAY_MS));
    if (!keys_.empty()) return true;
    if (deadline && t >= *deadline) return false;
    Clock::duration wait = Clock::duration::max();
    if (deadline) wait = *deadline - t;
    if (decoder_.incomplete())
      wait = std::min<Clock::duration>(wait, lastInput_ + std::chrono::milliseconds(ESC_DELAY_MS) - t);
    int ms = -1;
    if (wait != Clock::duration::max()) {
      // Round up: waking a little late is harmless, waking early would spin until the deadline.
      const auto us = std::chrono::duration_cast<std::chrono::microseconds>(wait).count();
      ms = static_cast<int>(std::clamp<long long>((us + 999) / 1000, 0, 1000 * 1000));
    }
    pollInput(ms);
  }
}

std::optional<Key> CursesDevice::takeKey() {
  serviceSignals();
  if (tooSmall_) return std::nullopt;
  if (keys_.empty()) {
    pollInput(0);
    decodeKeys(decoder_.incomplete() && now() - lastInput_ >= std::chrono::milliseconds(ESC_DELAY_MS));
  }
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void CursesDevice::clearForShell() {
  // The program's screen means nothing to the shell that takes the terminal over: it gets an
  // empty screen in its own colours.
  sendCapability("sgr0");
  sendCapability("op");
  sendCapability("clear");
  std::fflush(stdout);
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

}  // namespace screen::terminal
