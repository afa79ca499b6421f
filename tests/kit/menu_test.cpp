/*
 * Checks the bar menu: where it is drawn, how the keys move the bar and which value a choice
 * returns. Each test scripts the keys on a virtual device, builds a Ui on it, calls runMenu and
 * then inspects the console that the call left behind. The chosen bar is recognised by its
 * colours, black on light grey. Most expected columns follow from one rule: a bar is as wide as
 * the longest item plus one blank on each side.
 */
#include "kit/menu.hpp"

#include <gtest/gtest.h>

#include <string>

#include "kit/virtual_device.hpp"

namespace {

using kit::Ui;
using kit::VirtualDevice;
// Each item returns its position, so that a test sees which bar was chosen.
using NumberedMenu = kit::Menu<int>;

// The first `count` items of an eight-item menu.
NumberedMenu benefitsLikeMenu(int count = 8) {
  // The title stands two rows above the first item, in row 7, and item n stands in row 8 + n. The
  // third item, with 33 characters, is the longest, so the bars run from column 19 to 53 once it
  // is included.
  NumberedMenu m;
  m.title = "        MAIN MENU";
  m.leftColumn = 20;
  m.topRow = 9;
  const char* items[] = {"PERSONAL DATA", "WAGE DATA",    "CALCULATE Monthly Benefit PAYMENT",
                         "PRINT Report",  "INSTRUCTIONS", "PROGRAM LOGIC",
                         "ORDERING",      "EXIT to DOS"};
  // count must not exceed 8, the length of the array.
  for (int i = 0; i < count; ++i)
    m.items.emplace_back(i + 1, items[i]);
  return m;
}

// The columns of row `row` painted in reverse (black on light grey), as "first-last".
std::string barColumns(const kit::Console& c, int row) {
  // Columns start at 1, so 0 can stand for "none found yet".
  int first = 0, last = 0;
  for (int col = 1; col <= 80; ++col) {
    if (c.cell(row, col).bg == kit::LIGHT_GREY && c.cell(row, col).fg == kit::BLACK) {
      if (first == 0) first = col;
      last = col;
    }
  }
  return first == 0 ? "" : std::to_string(first) + "-" + std::to_string(last);
}

// Every item is chosen once, and all eight rows are checked each time, so a bar left painted on a
// row it had moved away from would be noticed.
TEST(Menu, EveryBarCoversTheSameColumns) {
  for (int moves = 0; moves < 8; ++moves) {
    VirtualDevice dev;
    dev.down(moves).enter();
    Ui ui(dev);
    EXPECT_EQ(kit::runMenu(ui, benefitsLikeMenu()), moves + 1);
    for (int item = 1; item <= 8; ++item) {
      EXPECT_EQ(barColumns(ui.console(), 8 + item), item == moves + 1 ? "19-53" : "") << "item " << item;
    }
    // 27 blanks: 19 before column 20 and the 8 that the title itself begins with.
    EXPECT_EQ(ui.console().rowTextTrimmed(7), "                           MAIN MENU");
    EXPECT_FALSE(ui.console().cursorVisible());
    EXPECT_EQ(ui.console().fg(), kit::LIGHT_GREY);
    EXPECT_EQ(ui.console().bg(), kit::BLACK);
  }
}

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
    // The downs come before the ups: three down and one up go from 1 to 4 and back to 3, and eight
    // downs in a menu of eight make a full round.
    dev.down(c.downs).up(c.ups);
    // Letters with the arrow codes, digits, Escape, Tab, space and other extended keys do nothing.
    dev.type("HP8 \t\x1b");
    for (std::uint8_t code : {kit::EXT_LEFT, kit::EXT_RIGHT, kit::EXT_HOME, kit::EXT_END, kit::EXT_PGUP,
                              kit::EXT_PGDN, kit::EXT_F1, kit::EXT_DELETE})
      dev.key(kit::extendedKey(code));
    dev.enter();
    Ui ui(dev);
    EXPECT_EQ(kit::runMenu(ui, benefitsLikeMenu(c.items)), c.expected) << c.name;
    // With one item the longest text is "PERSONAL DATA", 13 characters, so the bar shrinks to
    // columns 19 to 33.
    EXPECT_EQ(barColumns(ui.console(), 8 + c.expected), c.items == 1 ? "19-33" : "19-53") << c.name;
  }
}

struct GuardCase {
  int topRow, leftColumn, items;
  int expectedTop, expectedLeft;
};

TEST(Menu, AMenuThatWouldNotFitIsMoved) {
  // The top row is at least 3, to leave room for the title, and the left column at least 2, for
  // the blank before the text. Eight items from row 17 end on row 24 and stay; from row 20 they
  // would end on row 27, so the menu goes to row 3.
  const GuardCase cases[] = {
      {2, 20, 8, 3, 20}, {20, 20, 8, 3, 20}, {17, 20, 8, 17, 20}, {5, 1, 3, 5, 2}, {1, 0, 1, 3, 2},
  };
  for (const GuardCase& g : cases) {
    VirtualDevice dev;
    dev.enter();
    Ui ui(dev);
    NumberedMenu m = benefitsLikeMenu(g.items);
    m.topRow = g.topRow;
    m.leftColumn = g.leftColumn;
    kit::runMenu(ui, m);
    // find counts from 0: for left column 20 the text is found at 19 + 8 = 27.
    EXPECT_EQ(ui.console().rowTextTrimmed(g.expectedTop - 2).find("MAIN MENU"), g.expectedLeft - 1 + 8);
    EXPECT_EQ(ui.console().cell(g.expectedTop, g.expectedLeft - 1).bg, kit::LIGHT_GREY);
  }
}

TEST(Menu, TextBesideTheBarStaysAndTextInsideItIsOverwritten) {
  VirtualDevice dev;
  // The bar ends on item 2, in row 10, so the row with the text beside and inside it has been
  // painted both plain and in reverse.
  dev.down(2).up(1).enter();
  Ui ui(dev);
  const NumberedMenu m = benefitsLikeMenu();
  ui.writeAt(10, 54, "Smith");      // right of the bar's last column
  ui.writeAt(10, 30, "#");          // inside the bar's columns of an item row
  ui.writeAt(20, 30, "untouched");  // a row that is no item
  kit::runMenu(ui, m);
  const auto& c = ui.console();
  EXPECT_EQ(c.rowTextTrimmed(10), "                   WAGE DATA                         Smith");
  EXPECT_EQ(c.rowTextTrimmed(20), std::string(29, ' ') + "untouched");
  EXPECT_EQ(c.cell(10, 54).bg, kit::BLACK);
}

TEST(Menu, AnEmptyItemIsABarOfBlanksAndCanBeChosen) {
  VirtualDevice dev;
  dev.down(1).enter();
  Ui ui(dev);
  NumberedMenu m;
  m.title = std::string(1, 'T');
  m.leftColumn = 10;
  m.topRow = 5;
  m.items = {{1, "ONE"}, {2, ""}, {3, "THREE"}};
  EXPECT_EQ(kit::runMenu(ui, m), 2);
  EXPECT_EQ(ui.console().rowTextTrimmed(6), "");
  // The width comes from "THREE", 5 characters plus 2, so the empty item has a bar as wide as the
  // others although its row reads as blank.
  EXPECT_EQ(barColumns(ui.console(), 6), "9-15");
  EXPECT_EQ(barColumns(ui.console(), 5), "");
}

// The same menu object is run twice, and the second Enter answers the second run. The position
// reached in the first must not carry over.
TEST(Menu, EveryRunStartsOnItemOne) {
  VirtualDevice dev;
  dev.down(3).enter().enter();
  Ui ui(dev);
  const NumberedMenu m = benefitsLikeMenu();
  EXPECT_EQ(kit::runMenu(ui, m), 4);
  EXPECT_EQ(kit::runMenu(ui, m), 1);
}

// None comes first and so has the value 0. It is what an empty menu gives back in the last test,
// and must stay distinct from the real picks.
enum class Pick { None, First, Second, Third };

TEST(Menu, ReturnsTheValueTheChosenItemCarries) {
  struct Case {
    int downs;
    Pick expected;
  };
  // The items are deliberately out of enum order, so returning a position in place of the carried
  // value would fail.
  for (const Case& c : {Case{0, Pick::Third}, Case{1, Pick::First}, Case{2, Pick::Second}}) {
    VirtualDevice dev;
    dev.down(c.downs).enter();
    Ui ui(dev);
    const kit::Menu<Pick> m{"T",        10,
                            5,          kit::LIGHT_GREY,
                            kit::BLACK, {{Pick::Third, "C"}, {Pick::First, "A"}, {Pick::Second, "B"}}};
    EXPECT_EQ(kit::runMenu(ui, m), c.expected) << c.downs;
  }
}

TEST(Menu, ItemsPastTheLastBarAreNotShownAndAnEmptyMenuReturnsNoChoice) {
  VirtualDevice dev;
  dev.up().enter().down().enter();
  Ui ui(dev);
  kit::Menu<int> many{"T", 10, 3, kit::LIGHT_GREY, kit::BLACK, {}};
  // Thirty items from row 3 would reach row 32. Only 22 are shown, the last in row 24, and the
  // wrap has to go by the shown ones.
  for (int i = 1; i <= 30; ++i)
    many.items.emplace_back(i, "ITEM " + std::to_string(i));
  EXPECT_EQ(kit::runMenu(ui, many), kit::MAX_MENU_ITEMS);  // up from the first wraps to bar 22
  EXPECT_EQ(ui.console().rowTextTrimmed(3 + kit::MAX_MENU_ITEMS - 1), "         ITEM 22");
  const kit::Menu<Pick> empty{"T", 10, 5, kit::LIGHT_GREY, kit::BLACK, {}};
  EXPECT_EQ(kit::runMenu(ui, empty), Pick::None);
}

}  // namespace
