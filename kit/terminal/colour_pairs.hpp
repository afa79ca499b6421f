#pragma once
// The DOS palette on curses: how many colours the terminal has, and the colour pairs set up for them.

#include "kit/terminal/palette.hpp"

namespace kit::terminal {

struct Colours {
  ColourMode mode = ColourMode::Plain;
  int count = 0;  // 16 or 8 in the colour modes, else 0
};

// Starts curses' colours where the terminal has enough of them and defines every pair the palette
// needs (call once, after curses has started).
Colours startColours() noexcept;

// The curses colour pair of a pair of ANSI colours (count: as startColours found it).
int pairIndex(int fg, int bg, int count) noexcept;

}  // namespace kit::terminal
