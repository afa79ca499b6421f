#include "kit/terminal/palette.hpp"

#include <array>

namespace kit::terminal {

int ansiColour(int dosColour) noexcept {
  static constexpr std::array<int, 8> kAnsi = {0, 4, 2, 6, 1, 5, 3, 7};
  const int c = dosColour & 15;
  return kAnsi[static_cast<std::size_t>(c & 7)] + (c & 8);
}

Look lookOf(const Cell& cell, ColourMode mode) noexcept {
  Look look;
  const int fg = cell.fg & 15;
  const int bg = cell.bg & 15;
  look.blink = (cell.fg & BLINK) != 0 && mode != ColourMode::Plain;
  switch (mode) {
    case ColourMode::Sixteen:
      look.fg = ansiColour(fg);
      look.bg = ansiColour(bg);
      break;
    case ColourMode::Eight:
      look.fg = ansiColour(fg & 7);
      look.bg = ansiColour(bg & 7);
      look.bold = fg >= 8;
      break;
    case ColourMode::Mono:
      // Without colour the one distinction that matters is the bar and the questions: a light
      // background shows as reverse video.
      look.reverse = bg != BLACK;
      look.bold = fg >= 8 && !look.reverse;
      break;
    case ColourMode::Plain:
      break;
  }
  return look;
}

}  // namespace kit::terminal
