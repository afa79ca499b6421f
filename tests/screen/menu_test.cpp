/*
 * Plays scripted arrow keys and Enter into runMenu, then checks the number it returns and the
 * screen it leaves behind. Items count from 1 and stand on successive rows from topRow, with the
 * title two rows above the first. The bar reaches from one column left of the items to one column
 * past the longest of them. runMenu also writes to the menu record it is given, both the choice
 * and any corrected position, so the tests build a fresh record unless reuse is the point.
 */
#include "screen/menu.hpp"

#include <gtest/gtest.h>

#include <string>

#include "screen/virtual_device.hpp"

namespace {

using screen::MenuDefinition;
using screen::Ui;
using screen::VirtualDevice;

// The longest item has 33 characters, so with leftColumn 20 the bar covers columns 19 to 53, the
// "19-53" the tests expect.
MenuDefinition benefitsLikeMenu() {
  MenuDefinition m;
  m.title = "        MAIN MENU";
  m.leftColumn = 20;
  m.topRow = 9;
  m.itemCount = 8;
  const char* items[] = {"PERSONAL DATA", "WAGE DATA",    "CALCULATE Monthly Benefit PAYMENT",
                         "PRINT Report",  "INSTRUCTIONS", "PROGRAM LOGIC",
                         "ORDERING",      "EXIT to DOS"};
  // Items are numbered from 1, so entry 0 is left as it was.
  for (int i = 0; i < 8; ++i)
    m.items[static_cast<std::size_t>(i + 1)] = items[i];
  return m;
}

// The columns of row `row` painted in reverse (black on light grey), as "first-last".
std::string barColumns(const screen::Console& c, int row) {
  // Columns start at 1, which leaves 0 free to mean that no reversed cell has been found.
  int first = 0, last = 0;
  for (int col = 1; col <= 80; ++col) {
    if (c.cell(row, col).bg == screen::LIGHT_GREY && c.cell(row, col).fg == screen::BLACK) {
      if (first == 0) first = col;
      last = col;
    }
  }
  return first == 0 ? "" : std::to_string(first) + "-" + std::to_string(last);
}

TEST(Menu, EveryBarCoversTheSameColumns) {
  for (int moves = 0; moves < 8; ++moves) {
    VirtualDevice dev;
    dev.down(moves).enter();
    Ui ui(dev);
    MenuDefinition m = benefitsLikeMenu();
    EXPECT_EQ(screen::runMenu(ui, m), moves + 1);
    EXPECT_EQ(m.selection, moves + 1);
    for (int item = 1; item <= 8; ++item) {
      // Item 1 is on row 9, hence 8 + item. The rows of the other items must be back to normal
      // colours, which shows that the bar is taken off as it moves on.
      EXPECT_EQ(barColumns(ui.console(), 8 + item), item == moves + 1 ? "19-53" : "") << "item " << item;
    }
    EXPECT_EQ(ui.console().rowTextTrimmed(7), "                           MAIN MENU");
    EXPECT_FALSE(ui.console().cursorVisible());
    EXPECT_EQ(ui.console().fg(), screen::LIGHT_GREY);
    EXPECT_EQ(ui.console().bg(), screen::BLACK);
  }
}

// The downs are pressed before the ups: three down and one up go from 1 to 4 and back to 3.
struct MoveCase {
  const char* name;
  int items;
  int downs;
  int ups;
  int expected;
};

TEST(Menu, MovesWrapAndOtherKeysAreIgnored) {
  const MoveCase cases[] = {
      {"enter at once", 8, 0, 0, 1},
      {"down past the last wraps to 1", 8, 8, 0, 1},
      {"up from 1 wraps to the last", 8, 0, 1, 8},
      {"one item, down", 1, 1, 0, 1},
      {"one item, up", 1, 0, 1, 1},
      {"down three, up one", 8, 3, 1, 3},
  };
  for (const MoveCase& c : cases) {
    VirtualDevice dev;
    dev.down(c.downs).up(c.ups);
    // Letters with the arrow codes, digits, Escape, Tab, space and other extended keys do nothing.
    dev.type("HP8 \t\x1b");
    for (std::uint8_t code : {screen::EXT_LEFT, screen::EXT_RIGHT, screen::EXT_HOME, screen::EXT_END,
                              screen::EXT_PGUP, screen::EXT_PGDN, screen::EXT_F1, screen::EXT_DELETE})
      dev.key(screen::extendedKey(code));
    dev.enter();
    Ui ui(dev);
    MenuDefinition m = benefitsLikeMenu();
    m.itemCount = c.items;
    EXPECT_EQ(screen::runMenu(ui, m), c.expected) << c.name;
    // Texts past itemCount don't widen the bar: with one item, the 13 characters of "PERSONAL
    // DATA" end it at column 20 + 13 = 33.
    EXPECT_EQ(barColumns(ui.console(), 8 + c.expected), c.items == 1 ? "19-33" : "19-53") << c.name;
  }
}

struct GuardCase {
  int topRow, leftColumn, items;
  int expectedTop, expectedLeft;
};

// The title needs a row two above topRow, so the least topRow is 3, and the bar starts one column
// left of the items, so the least leftColumn is 2. Eight items from row 17 end on row 24 and stay;
// from row 20 they would end on row 27, so topRow becomes 3.
TEST(Menu, ScreenGuardCorrectsTheRecord) {
  const GuardCase cases[] = {
      {2, 20, 8, 3, 20}, {20, 20, 8, 3, 20}, {17, 20, 8, 17, 20}, {5, 1, 3, 5, 2}, {1, 0, 1, 3, 2},
  };
  for (const GuardCase& g : cases) {
    VirtualDevice dev;
    dev.enter();
    Ui ui(dev);
    MenuDefinition m = benefitsLikeMenu();
    m.topRow = g.topRow;
    m.leftColumn = g.leftColumn;
    m.itemCount = g.items;
    screen::runMenu(ui, m);
    EXPECT_EQ(m.topRow, g.expectedTop);
    EXPECT_EQ(m.leftColumn, g.expectedLeft);
    // find counts from 0 and columns from 1, so leftColumn 20 gives 20 - 1 plus the title's own 8
    // leading blanks, 27.
    EXPECT_EQ(ui.console().rowTextTrimmed(m.topRow - 2).find("MAIN MENU"), g.expectedLeft - 1 + 8);
    EXPECT_EQ(ui.console().cell(m.topRow, g.expectedLeft - 1).bg, screen::LIGHT_GREY);
  }
}

TEST(Menu, TextBesideTheBarStaysAndTextInsideItIsOverwritten) {
  VirtualDevice dev;
  // The bar goes from item 1 to 2 to 3 and back to 2, so row 10 is painted, restored and painted
  // again before the check.
  dev.down(2).up(1).enter();
  Ui ui(dev);
  MenuDefinition m = benefitsLikeMenu();
  ui.writeAt(10, 54, "Smith");      // right of the bar's last column
  ui.writeAt(10, 30, "#");          // inside the bar's columns of an item row
  ui.writeAt(20, 30, "untouched");  // a row that is no item
  screen::runMenu(ui, m);
  const auto& c = ui.console();
  EXPECT_EQ(c.rowTextTrimmed(10), "                   WAGE DATA                         Smith");
  EXPECT_EQ(c.rowTextTrimmed(20), std::string(29, ' ') + "untouched");
  EXPECT_EQ(c.cell(10, 54).bg, screen::BLACK);
}

TEST(Menu, AnEmptyItemIsABarOfBlanksAndCanBeChosen) {
  VirtualDevice dev;
  dev.down(1).enter();
  Ui ui(dev);
  MenuDefinition m;
  m.title = std::string(1, 'T');
  m.leftColumn = 10;
  m.topRow = 5;
  m.itemCount = 3;
  m.items[1] = "ONE";
  m.items[2].clear();
  m.items[3] = "THREE";
  EXPECT_EQ(screen::runMenu(ui, m), 2);
  EXPECT_EQ(ui.console().rowTextTrimmed(6), "");
  EXPECT_EQ(barColumns(ui.console(), 6), "9-15");
  EXPECT_EQ(barColumns(ui.console(), 5), "");
}

TEST(Menu, EveryRunStartsOnItemOne) {
  VirtualDevice dev;
  // The first run uses up the three downs and one Enter, leaving a bare Enter for the second. That
  // run must give 1 even though the record still holds the earlier choice of 4.
  dev.down(3).enter().enter();
  Ui ui(dev);
  MenuDefinition m = benefitsLikeMenu();
  EXPECT_EQ(screen::runMenu(ui, m), 4);
  EXPECT_EQ(screen::runMenu(ui, m), 1);
}

}  // namespace
