#pragma once
// How the 16-colour DOS palette is shown on a terminal.

#include "kit/console.hpp"

namespace kit::terminal {

enum class ColourMode {
  Plain,    // no attributes at all (a dumb terminal)
  Mono,     // reverse and bold, no colour
  Eight,    // 8 colours: bright text as bold, a bright background as its dark colour
  Sixteen,  // 16 text and 16 background colours (SGR 90-97 and 100-107 for the bright ones)
};

// The curses colour number of a DOS colour index 0-15. The orders differ: DOS counts
// blue-green-cyan-red, ANSI red-green-yellow-blue; the bright colours follow at +8 in both.
int ansiColour(int dosColour) noexcept;

// A cell's look in a mode, in curses colour numbers.
struct Look {
  int fg = 7;
  int bg = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  friend bool operator==(const Look&, const Look&) = default;
};
Look lookOf(const Cell& cell, ColourMode mode) noexcept;

}  // namespace kit::terminal
