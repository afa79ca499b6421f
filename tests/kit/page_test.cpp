/*
 * Puts lines of text on a virtual screen, waits for a key and judges yes or no answers, checking
 * the outcome of each. The screen tests script their keys on a device, build a Ui over it and read
 * the console afterwards. A helper that asks for more keys than were scripted makes
 * returnsBeforeScriptEnds give false, so waiting itself can be tested without blocking.
 */
#include "kit/page.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "kit/virtual_device.hpp"
#include "tests/support/scripted_run.hpp"

namespace {

using test_support::returnsBeforeScriptEnds;

TEST(Page, PlacedLinesInTheCurrentColoursThenThePause) {
  kit::VirtualDevice dev;
  dev.type("x");
  kit::Ui ui(dev);
  constexpr std::array<kit::PageLine, 2> rows = {{{4, 1, "first"}, {6, 1, "third"}}};
  kit::writeLines(ui, rows);
  // Reversing between the two calls shows that writeLines paints in whatever colours are current:
  // cell (10, 30) must come out light grey.
  ui.reverse();
  constexpr std::array<kit::PageLine, 2> placed = {{{10, 30, "placed"}, {12, 5, "also"}}};
  kit::writeLines(ui, placed);
  const std::string before = ui.console().rowTextTrimmed(4);
  EXPECT_TRUE(returnsBeforeScriptEnds([&] { kit::pressAnyKey(ui); }));
  const auto& c = ui.console();
  EXPECT_EQ(before, "first");
  EXPECT_EQ(c.rowTextTrimmed(5), "");
  EXPECT_EQ(c.rowTextTrimmed(6), "third");
  EXPECT_EQ(c.rowTextTrimmed(10), std::string(29, ' ') + "placed");
  EXPECT_EQ(c.cell(10, 30).bg, kit::LIGHT_GREY);
  EXPECT_EQ(c.rowTextTrimmed(12), "    also");
  EXPECT_EQ(c.rowTextTrimmed(23), "Press any key to continue");
  EXPECT_EQ(dev.pending(), 0U);
}

TEST(Page, AShownPageIsNormalOnACleanScreenAndWaitsForOneKey) {
  kit::VirtualDevice dev;
  kit::Ui ui(dev);
  ui.reverse();
  ui.writeAt(1, 1, "left over");
  constexpr std::array<kit::PageLine, 1> page = {{{3, 25, "TITLE"}}};
  // No key is scripted, so false means that showPage reached its wait; the screen can still be
  // read.
  EXPECT_FALSE(returnsBeforeScriptEnds([&] { kit::showPage(ui, page); }));
  const auto& c = ui.console();
  EXPECT_EQ(c.rowTextTrimmed(1), "");
  EXPECT_EQ(c.rowTextTrimmed(3), std::string(24, ' ') + "TITLE");
  EXPECT_EQ(c.cell(3, 25).bg, kit::BLACK);
  EXPECT_EQ(c.rowTextTrimmed(23), "Press any key to continue");
}

TEST(Page, YesIsYOrYesInAnyCaseOfAToZOnly) {
  struct Case {
    std::string_view answer;
    bool yes;
  };
  constexpr Case cases[] = {
      {"Y", true},   {"y", true},     {"YES", true}, {"yEs", true}, {"", false},     {"N", false},
      {"YE", false}, {"YESS", false}, {" Y", false}, {"Y ", false}, {"\xff", false}, {"yes\xe9", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(kit::isYes(c.answer), c.yes) << '"' << c.answer << '"';
  // Letters outside a to z stay as typed, whatever the locale would make of them.
  EXPECT_EQ(codepage::upperCased("smith-\xe9\xe4z{`"), "SMITH-\xe9\xe4Z{`");
  EXPECT_EQ(kit::upperCased(kit::charKey('y')), 'Y');
  // An arrow key has a code but no character, so it gives 0 and can't pass for a letter.
  EXPECT_EQ(kit::upperCased(kit::extendedKey(kit::EXT_UP)), '\0');
}

}  // namespace
