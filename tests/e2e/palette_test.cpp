/*
 * Checks how a screen cell with DOS colours becomes the escape sequence that selects its look on a
 * terminal. One test covers the plain colour numbering; the other sends cells through lookOf and
 * then sgr, with the same mode given to both, and compares the whole sequence. The expected
 * strings show what remains of a look as a terminal offers fewer colours.
 */
#include "screen/terminal/palette.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using screen::Cell;
using screen::Console;
using screen::terminal::ColourMode;
using screen::terminal::Look;
using screen::terminal::lookOf;
using screen::terminal::sgr;

TEST(Palette, DosColoursMapToAnsiNumbers) {
  // DOS: black blue green cyan red magenta brown grey; ANSI: black red green yellow blue magenta
  // cyan white; bright ones 8 above in both.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  // The two orders differ by swapping the lowest and the third bit: DOS 1 becomes 4 and DOS 6
  // becomes 3, while the brightness bit stays, so 14 becomes 11.
  for (int dos = 0; dos < 16; ++dos)
    EXPECT_EQ(screen::terminal::ansiColour(dos), expected[dos]) << dos;
}

struct LookCase {
  const char* name;
  Cell cell;
  ColourMode mode;
  const char* sgr;
};

// Text 14 on background 9 is ANSI 11 on 12, written as 90+3 and 100+4 with sixteen colours.
TEST(Palette, CellLookAndItsSgrInEachMode) {
  const LookCase cases[] = {
      {"normal, 16 colours", Cell{'A', 7, 0}, ColourMode::Sixteen, "\x1b[0;37;40m"},
      {"bar, 16 colours", Cell{'A', 0, 7}, ColourMode::Sixteen, "\x1b[0;30;47m"},
      {"bright text and background as 90-97/100-107", Cell{'A', 14, 9}, ColourMode::Sixteen,
       "\x1b[0;93;104m"},
      {"blinking white on red", Cell{'A', 15 + 16, 4}, ColourMode::Sixteen, "\x1b[0;5;97;41m"},
      {"bright text as bold with 8 colours", Cell{'A', 14, 1}, ColourMode::Eight, "\x1b[0;1;33;44m"},
      {"bright background as its dark colour", Cell{'A', 0, 11}, ColourMode::Eight, "\x1b[0;30;46m"},
      {"dark grey on black with 8 colours", Cell{'A', 8, 0}, ColourMode::Eight, "\x1b[0;1;30;40m"},
      {"bar without colour is reverse", Cell{'A', 0, 7}, ColourMode::Mono, "\x1b[0;7m"},
      {"bright text without colour is bold", Cell{'A', 15, 0}, ColourMode::Mono, "\x1b[0;1m"},
      {"nothing at all on a dumb terminal", Cell{'A', 15 + 16, 7}, ColourMode::Plain, ""},
  };
  for (const LookCase& c : cases)
    EXPECT_EQ(sgr(lookOf(c.cell, c.mode), c.mode), c.sgr) << c.name;
}

}  // namespace
