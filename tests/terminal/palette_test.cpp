/*
 * Translates DOS colours and screen cells into what a terminal can show, and compares the results
 * with tables. A cell's colours go through lookOf together with the terminal's colour mode, and
 * the poorer the mode, the more is expressed by bold or reverse, down to nothing at all.
 */
#include "kit/terminal/palette.hpp"

#include <gtest/gtest.h>

namespace {

using kit::Cell;
using kit::Console;
using kit::terminal::ColourMode;
using kit::terminal::Look;
using kit::terminal::lookOf;

TEST(Palette, DosColoursMapToAnsiNumbers) {
  // DOS: black blue green cyan red magenta brown grey; ANSI: black red green yellow blue magenta
  // cyan white; bright ones 8 above in both.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int dos = 0; dos < 16; ++dos)
    EXPECT_EQ(kit::terminal::ansiColour(dos), expected[dos]) << dos;
}

// In the cells, 16 added to the text colour means blinking: 15 + 16 is blinking white. With eight
// colours, text 14 becomes 3 with bold, while background 11 just falls to 6.
struct LookCase {
  const char* name;
  Cell cell;
  ColourMode mode;
  Look look;  // in curses (ANSI) colour numbers
};

TEST(Palette, CellLookInEachMode) {
  const LookCase cases[] = {
      {"normal, 16 colours", Cell{'A', 7, 0}, ColourMode::Sixteen, Look{.fg = 7, .bg = 0}},
      {"bar, 16 colours", Cell{'A', 0, 7}, ColourMode::Sixteen, Look{.fg = 0, .bg = 7}},
      {"bright text and background as colours 8-15", Cell{'A', 14, 9}, ColourMode::Sixteen,
       Look{.fg = 11, .bg = 12}},
      {"blinking white on red", Cell{'A', 15 + 16, 4}, ColourMode::Sixteen,
       Look{.fg = 15, .bg = 1, .blink = true}},
      {"bright text as bold with 8 colours", Cell{'A', 14, 1}, ColourMode::Eight,
       Look{.fg = 3, .bg = 4, .bold = true}},
      {"bright background as its dark colour", Cell{'A', 0, 11}, ColourMode::Eight, Look{.fg = 0, .bg = 6}},
      {"dark grey on black with 8 colours", Cell{'A', 8, 0}, ColourMode::Eight,
       Look{.fg = 0, .bg = 0, .bold = true}},
      {"bar without colour is reverse", Cell{'A', 0, 7}, ColourMode::Mono, Look{.reverse = true}},
      {"bright text without colour is bold", Cell{'A', 15, 0}, ColourMode::Mono, Look{.bold = true}},
      {"nothing at all on a dumb terminal", Cell{'A', 15 + 16, 7}, ColourMode::Plain, Look{}},
  };
  for (const LookCase& c : cases)
    EXPECT_EQ(lookOf(c.cell, c.mode), c.look) << c.name;
}

}  // namespace
