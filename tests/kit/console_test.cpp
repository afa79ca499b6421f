/*
 * Checks the 80 by 25 character screen: cursor movement, scrolling, colours per cell and the
 * frames drawn on it. The Console tests write straight to a Console and read back its rows, cells
 * and cursor. The DrawBox tests go through a Ui on a virtual device instead and look at the cells
 * of the console it owns. Rows and columns count from 1, and line ends scroll rows 1 to 24 only,
 * which many of the expected positions depend on.
 */
#include "kit/console.hpp"

#include <gtest/gtest.h>

#include <string>

#include "kit/ui.hpp"
#include "kit/virtual_device.hpp"

namespace {

using kit::Console;

// Blanks at the end of the row are dropped and those at the start are kept, so "" means a blank
// row and leading blanks in an expected text give its column.
std::string rowOf(const Console& c, int row) {
  return c.rowTextTrimmed(row);
}

TEST(Console, LineEndsMoveDownAndScrollOnlyFromRow24) {
  Console c;
  c.locate(23, 5);
  c.write("A");
  c.newLine();
  EXPECT_EQ(c.row(), 24);
  EXPECT_EQ(c.column(), 1);
  c.write("B");
  c.locate(1, 1);
  c.write("top");
  c.locate(25, 1);
  c.write("bottom");
  c.locate(24, 2);
  c.newLine();  // scrolls rows 1-24; row 25 stays
  EXPECT_EQ(c.row(), 24);
  EXPECT_EQ(c.column(), 1);
  // The A was written in row 23, column 5: one scroll moves it to row 22 and leaves four blanks
  // before it. The "top" of row 1 is pushed off the screen.
  EXPECT_EQ(rowOf(c, 22), "    A");
  EXPECT_EQ(rowOf(c, 23), "B");
  EXPECT_EQ(rowOf(c, 24), "");
  EXPECT_EQ(rowOf(c, 25), "bottom");
  EXPECT_EQ(rowOf(c, 1), "");
  EXPECT_EQ(c.scrollCount(), 1U);
}

TEST(Console, ScrolledInRowTakesTheCurrentBackground) {
  Console c;
  c.setColour(kit::WHITE, kit::BLUE);
  c.locate(24, 1);
  c.newLine();
  // Columns 1 and 80 are both checked because the colour must fill the whole new row. Row 23 holds
  // the former row 24, which moved up with its black background.
  EXPECT_EQ(c.cell(24, 1).bg, kit::BLUE);
  EXPECT_EQ(c.cell(24, 80).bg, kit::BLUE);
  EXPECT_EQ(c.cell(23, 1).bg, kit::BLACK);
}

// Wrapping is put off until another character needs the room. A line end after column 80 therefore
// moves down one row, from 6 to 7, and not two.
TEST(Console, Column80Rule) {
  Console c;
  c.locate(3, 80);
  c.write("X");
  EXPECT_EQ(c.row(), 3);
  EXPECT_EQ(c.column(), 80);  // the cursor stays in column 80
  c.write("Y");               // the next character goes to column 1 of the next row
  EXPECT_EQ(c.cell(4, 1).ch, 'Y');
  EXPECT_EQ(c.column(), 2);

  c.locate(6, 80);
  c.write("X");
  c.newLine();  // one row only
  EXPECT_EQ(c.row(), 7);
  EXPECT_EQ(c.column(), 1);
}

// If the cursor wrapped as soon as column 80 was filled, the line end would add a blank row,
// "next" would stand in row 3 and the cursor would finish in row 4.
TEST(Console, ALineOfExactly80CharactersTakesOneRow) {
  Console c;
  const std::string full(80, '=');
  c.write(full);
  c.newLine();
  c.write("next");
  c.newLine();
  EXPECT_EQ(rowOf(c, 1), full);
  EXPECT_EQ(rowOf(c, 2), "next");
  EXPECT_EQ(c.row(), 3);
}

// The "a" fits in column 80 of row 24. Only the "b" needs a new row, so there is a single scroll,
// which takes the "a" up to row 23.
TEST(Console, CharacterAfterColumn80OnRow24Scrolls) {
  Console c;
  c.locate(24, 80);
  c.write("ab");
  EXPECT_EQ(c.scrollCount(), 1U);
  EXPECT_EQ(rowOf(c, 23), std::string(79, ' ') + "a");
  EXPECT_EQ(rowOf(c, 24), "b");
}

TEST(Console, ClearUsesTheCurrentBackgroundAndHomesTheCursor) {
  Console c;
  c.write("text");
  c.setColour(kit::LIGHT_GREY + kit::BLINK, kit::RED);
  c.clear();
  EXPECT_EQ(rowOf(c, 1), "");
  // Nothing was ever written to this cell, so its red can only come from the clear.
  EXPECT_EQ(c.cell(12, 40).bg, kit::RED);
  EXPECT_EQ(c.row(), 1);
  EXPECT_EQ(c.column(), 1);
}

TEST(Console, ColoursIncludingBlinkAreKeptPerCell) {
  Console c;
  c.setColour(kit::LIGHT_GREY + kit::BLINK, kit::BLACK);
  c.write("W");
  c.setColour(kit::BLACK, kit::LIGHT_GREY);
  c.write("R");
  // 23 is light grey, 7, plus 16 for blinking: the cell keeps the sum as its text colour.
  EXPECT_EQ(c.cell(1, 1).fg, 23);
  EXPECT_EQ(c.cell(1, 2).fg, kit::BLACK);
  EXPECT_EQ(c.cell(1, 2).bg, kit::LIGHT_GREY);
}

// From column 2 the blanks cover columns 2 to 4, erasing "bcd" and taking the current colours.
// Column 5 is where the cursor stops, so its "e" and its black background stay.
TEST(Console, AdvanceToWritesBlanksUpToTheColumn) {
  Console c;
  c.write("abcdef");
  c.locate(1, 2);
  c.setColour(kit::BLACK, kit::LIGHT_GREY);
  c.advanceTo(5);
  EXPECT_EQ(rowOf(c, 1), "a   ef");
  EXPECT_EQ(c.column(), 5);
  EXPECT_EQ(c.cell(1, 4).bg, kit::LIGHT_GREY);
  EXPECT_EQ(c.cell(1, 5).bg, kit::BLACK);
}

TEST(Console, RowsShowCp437AsUnicode) {
  Console c;
  c.write("\xC9\xCD\xBB\xB1\xAF\xC1\xB3\xC3");
  EXPECT_EQ(rowOf(c, 1), "╔═╗▒»┴│├");
}

struct BoxCase {
  int left, right, top, bottom;
  const char* rows;  // rows top-1 .. bottom+1, columns left-1 .. right+1, '.' for untouched
};

// The screen is filled with dots first, so the expected pictures also prove that drawBox leaves
// the inside of the frame and the cells around it alone.
TEST(DrawBox, FramesIncludingDegenerateOnes) {
  const BoxCase cases[] = {
      {3, 6, 2, 5, "......\n.╔══╗.\n.║..║.\n.║..║.\n.╚══╝.\n......"},
      {3, 6, 2, 3, "......\n.╔══╗.\n.╚══╝.\n......"},  // no sides
      {3, 4, 2, 4, "....\n.╔╗.\n.║║.\n.╚╝.\n...."},    // no horizontal run
  };
  for (const BoxCase& bc : cases) {
    kit::VirtualDevice dev;
    kit::Ui ui(dev);
    for (int r = 1; r <= 25; ++r)
      ui.writeAt(r, 1, std::string(80, '.'));
    ui.drawBox(bc.left, bc.right, bc.top, bc.bottom);
    std::string got;
    for (int r = bc.top - 1; r <= bc.bottom + 1; ++r) {
      // A fresh console for each row serves as a converter: the raw codes go in and the row comes
      // out as Unicode text. The dots at both ends keep trimming from shortening it.
      Console slice;
      for (int col = bc.left - 1; col <= bc.right + 1; ++col)
        slice.putChar(ui.console().cell(r, col).ch);
      got += slice.rowTextTrimmed(1);
      if (r < bc.bottom + 1) got += '\n';
    }
    EXPECT_EQ(got, bc.rows);
  }
}

// The cells are compared as code page 437 numbers: 201, 187, 200 and 188 are the corners, 186 the
// sides and 205 the horizontal runs. The corners belong to neither run, so the sides span rows 8
// to 18 and the top and bottom columns 13 to 59.
TEST(DrawBox, BenefitsMainMenuFrame) {
  kit::VirtualDevice dev;
  kit::Ui ui(dev);
  ui.drawBox(12, 60, 7, 19);
  const Console& c = ui.console();
  EXPECT_EQ(c.cell(7, 12).ch, 201);
  EXPECT_EQ(c.cell(7, 60).ch, 187);
  EXPECT_EQ(c.cell(19, 12).ch, 200);
  EXPECT_EQ(c.cell(19, 60).ch, 188);
  for (int r = 8; r <= 18; ++r) {
    EXPECT_EQ(c.cell(r, 12).ch, 186);
    EXPECT_EQ(c.cell(r, 60).ch, 186);
    EXPECT_EQ(c.cell(r, 13).ch, ' ');
  }
  for (int col = 13; col <= 59; ++col) {
    EXPECT_EQ(c.cell(7, col).ch, 205);
    EXPECT_EQ(c.cell(19, col).ch, 205);
  }
  EXPECT_EQ(c.cell(6, 12).ch, ' ');
  EXPECT_EQ(c.cell(7, 61).ch, ' ');
}

}  // namespace
