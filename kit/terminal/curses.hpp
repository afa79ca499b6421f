#pragma once
// curses as the backend's own files see it (never included by a header of the kit's users), and
// the curses state the device keeps.

#include <array>

#include "kit/terminal/curses_device.hpp"

// NCURSES_NOMACROS keeps curses' function-like macros such as clear() and timeout() from rewriting
// member calls of the same names. curses.h comes after the kit's headers (the device's
// header, included above, brings them) because it defines KEY_ENTER and KEY_BACKSPACE as macros of
// its own.
#define NCURSES_NOMACROS 1
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
// From term.h, which cannot be included here: its capability macros (lines, columns...) would
// rewrite ordinary names.
extern "C" int tputs(const char* str, int affcnt, int (*putc)(int));

namespace kit::terminal {

// What each code page 437 code is drawn as where the locale is not UTF-8.
using NarrowGlyphs = std::array<chtype, 256>;

struct CursesDevice::Curses {
  SCREEN* screen = nullptr;
  int colours = 0;  // 16 or 8 in the colour modes
  NarrowGlyphs narrow{};
};

}  // namespace kit::terminal
