#include "palette.hpp"

#include <algorithm>
#include <array>

#include "screen/cp437.hpp"

namespace screen::terminal {
namespace {

// Whether a cell shows anything: a blank on the default black background does not.
bool visible(const Cell& cell, ColourMode mode) noexcept {
  const bool blank = cell.ch == ' ' || cell.ch == 0 || cell.ch == 0xFF;
  if (!blank) return true;
  const Look look = lookOf(cell, mode);
  return look.reverse || (mode != ColourMode::Mono && mode != ColourMode::Plain && look.bg != 0);
}

}  // namespace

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

std::string sgr(const Look& look, ColourMode mode) {
  if (mode == ColourMode::Plain) return {};
  std::string out = "\x1b[0";
  if (look.bold) out += ";1";
  if (look.blink) out += ";5";
  if (look.reverse) out += ";7";
  if (mode == ColourMode::Eight || mode == ColourMode::Sixteen) {
    out += look.fg < 8 ? ";3" : ";9";
    out += static_cast<char>('0' + look.fg % 8);
    out += look.bg < 8 ? ";4" : ";10";
    out += static_cast<char>('0' + look.bg % 8);
  }
  out += 'm';
  return out;
}

std::string plainScreen(const Console& console, ColourMode mode, bool utf8, int columns) {
  columns = std::clamp(columns, 1, COLUMNS);
  int lastRow = 0;
  std::array<int, ROWS + 1> width{};
  for (int r = 1; r <= ROWS; ++r) {
    for (int c = columns; c >= 1; --c) {
      if (visible(console.cell(r, c), mode)) {
        width[static_cast<std::size_t>(r)] = c;
        lastRow = r;
        break;
      }
    }
  }
  // The rows above the cursor always go out, empty ones too, so that the shell goes on where the
  // program's cursor was (an exit screen ends with an empty line that must not be lost).
  lastRow = std::max(lastRow, std::clamp(console.row() - 1, 0, ROWS));
  std::string out;
  for (int r = 1; r <= lastRow; ++r) {
    bool styled = false;
    Look current;
    for (int c = 1; c <= width[static_cast<std::size_t>(r)]; ++c) {
      const Cell& cell = console.cell(r, c);
      const Look look = lookOf(cell, mode);
      if (mode != ColourMode::Plain && (!styled || !(look == current))) {
        out += sgr(look, mode);
        current = look;
        styled = true;
      }
      if (utf8) {
        appendUtf8(out, cp437ToUnicode(cell.ch));
      } else {
        out += cp437ToAscii(cell.ch);
      }
    }
    // Reset before the line end: a terminal paints the rest of a row in the current background.
    if (styled) out += "\x1b[0m";
    out += '\n';
  }
  return out;
}

}  // namespace screen::terminal
