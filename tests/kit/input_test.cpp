/*
 * Checks how pauses, line input and number input treat keys and time. Each test first scripts a
 * virtual device with keys, waits and spells of a hidden screen, then makes Ui calls that use the
 * script up in order. Results are read from the return values, the device's elapsed time and the
 * rows of the console. A key that ends a pause is not consumed by it, so it remains for the next
 * read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "kit/ui.hpp"
#include "kit/virtual_device.hpp"

namespace {

using namespace std::chrono_literals;
using kit::charKey;
using kit::extendedKey;
using kit::Ui;
using kit::VirtualDevice;

TEST(Pause, RunsItsFullTimeWithoutAKey) {
  VirtualDevice dev;
  Ui ui(dev);
  ui.pauseSeconds(3);
  EXPECT_EQ(dev.elapsed(), 3s);
}

TEST(Pause, AKeyEndsItAndStaysUnread) {
  VirtualDevice dev;
  dev.wait(1s).key(charKey('y'));
  Ui ui(dev);
  ui.pauseSeconds(3);
  EXPECT_EQ(dev.elapsed(), 1s);
  EXPECT_EQ(dev.pending(), 1U);
  EXPECT_EQ(ui.waitForKey(), charKey('y'));
}

TEST(Pause, AKeyTypedBeforeThePauseDoesNotEndItAndIsReadAfterwards) {
  // A key pressed in the first of three pauses ends that one only; the closing read takes it.
  VirtualDevice dev;
  dev.wait(1s).key(charKey('k'));
  dev.wait(1s).key(charKey('z'));  // pressed after 'k' was taken: ends the third pause
  Ui ui(dev);
  ui.pauseSeconds(2);
  EXPECT_EQ(dev.elapsed(), 1s);
  ui.pauseSeconds(5);
  EXPECT_EQ(dev.elapsed(), 2s);  // 'k' was held; 'z' came a second later and ended this one
  ui.pauseSeconds(5);
  EXPECT_EQ(dev.elapsed(), 7s);  // 'z' was typed before this pause: it runs its full time
  // None of the pauses took a key away, so both come out now in the order they were typed, and
  // then nothing is left.
  EXPECT_EQ(ui.waitForKey(), charKey('k'));
  EXPECT_EQ(ui.readKeyNoWait(), charKey('z'));
  EXPECT_EQ(ui.readKeyNoWait(), std::nullopt);
}

TEST(Pause, StartsOverWhenTheScreenShowsAgainAfterATooSmallWindow) {
  // A notice whose pause ran out behind the "too small" notice was never read.
  struct Case {
    const char* name;
    std::chrono::milliseconds from;
    std::chrono::milliseconds length;
    std::chrono::milliseconds elapsed;
  };
  // The full three seconds count from the moment the screen is back: 1 + 10 + 3 gives 14 seconds,
  // and 0.5 + 3 gives 3.5. In the last case the pause is over just as the hiding begins, so
  // nothing is added.
  const Case cases[] = {
      {"hidden midway", 1000ms, 10000ms, 14000ms},
      {"hidden from the start", 0ms, 500ms, 3500ms},
      {"hidden only after the pause", 3000ms, 1000ms, 3000ms},
  };
  for (const Case& c : cases) {
    VirtualDevice dev;
    dev.hidden(c.from, c.length);
    Ui ui(dev);
    ui.pauseSeconds(3);
    EXPECT_EQ(dev.elapsed(), c.elapsed) << c.name;
  }
}

TEST(Pause, AKeyStillEndsAPauseThatStartedOver) {
  VirtualDevice dev;
  // The screen is back at 6 seconds, so the restarted pause would last until 9. The key at 7 cuts
  // it short.
  dev.hidden(1s, 5s).wait(7s).key(charKey('q'));
  Ui ui(dev);
  ui.pauseSeconds(3);
  EXPECT_EQ(dev.elapsed(), 7s);
  EXPECT_EQ(ui.waitForKey(), charKey('q'));
}

TEST(Pause, ScreenIsPresentedBeforeEveryWait) {
  VirtualDevice dev;
  dev.key(charKey('a')).line("x");
  Ui ui(dev);
  // Counted after the Ui is built, so that anything presented during its construction is left out.
  const int before = dev.presents();
  ui.pauseSeconds(1);
  ui.waitForKey();
  ui.inputLine("? ");
  // The four waits are the pause, the single key, and two inside inputLine, for the "x" and for
  // Enter. More presents than that are allowed.
  EXPECT_GE(dev.presents(), before + 4);
}

TEST(InputLine, EchoesAndEditsAndEndsTheLine) {
  VirtualDevice dev;
  // Two backspaces cut "Smiht" to "Smi" and "th" makes it "Smith". Left, Tab and Escape must then
  // neither change the line nor show on the screen.
  dev.type("Smiht").key(charKey('\b')).key(charKey('\b')).type("th").key(extendedKey(kit::EXT_LEFT));
  dev.key(charKey('\t')).key(charKey(27)).type(", Jr").enter();
  Ui ui(dev);
  ui.locate(5, 10);
  EXPECT_EQ(ui.inputLine("Name: "), "Smith, Jr");
  EXPECT_EQ(ui.console().rowTextTrimmed(5), "         Name: Smith, Jr");
  EXPECT_EQ(ui.console().row(), 6);
  EXPECT_EQ(ui.console().column(), 1);
}

// Backspace takes back only what was typed in this call, so it can't eat into the prompt.
TEST(InputLine, BackspaceOnAnEmptyLineDoesNothingAndPromptStays) {
  VirtualDevice dev;
  dev.key(charKey('\b')).key(charKey('\b')).line("ok");
  Ui ui(dev);
  EXPECT_EQ(ui.inputLine("> "), "ok");
  EXPECT_EQ(ui.console().rowTextTrimmed(1), "> ok");
}

TEST(InputLine, TypedHouseSignIsACharacterNotBackspace) {
  // The terminal sends U+2302 as code 127, the code that DEL has in ASCII: it must be stored and
  // shown, and take nothing away. Keys no code page character shows are ignored.
  VirtualDevice dev;
  dev.type("ab").key(charKey('\x7f')).key(extendedKey(kit::EXT_UNCODED)).type("c");
  // This backspace removes the "c" alone, which shows that code 127 counts as one ordinary
  // character in the line.
  dev.key(charKey('\b')).enter();
  Ui ui(dev);
  EXPECT_EQ(ui.inputLine("> "), "ab\x7f");
  EXPECT_EQ(ui.console().rowTextTrimmed(1), "> ab\u2302");
}

// After ">" the row has room for 79 letters, so the 80th scrolls the screen and lands in row 24.
// The two backspaces remove it and then the one in column 80 of the row above. The "b" fills that
// column again, the "c" wraps, and Enter scrolls once more, which puts the two rows at 22 and 23.
TEST(InputLine, BackspaceFollowsTheEchoAcrossAWrappedRow) {
  VirtualDevice dev;
  dev.type(std::string(80, 'a')).key(charKey('\b')).key(charKey('\b')).line("bc");
  Ui ui(dev);
  ui.locate(24, 1);
  ui.write(">");  // the prompt is written before; the echo wraps and scrolls the screen
  const std::string got = ui.inputLine("");
  EXPECT_EQ(got, std::string(78, 'a') + "bc");
  EXPECT_EQ(ui.console().rowTextTrimmed(22), ">" + std::string(78, 'a') + "b");
  EXPECT_EQ(ui.console().rowTextTrimmed(23), "c");
}

// Characters past the limit are dropped without ending the line; Enter still does that.
TEST(InputLine, KeepsAtMost255Characters) {
  VirtualDevice dev;
  dev.type(std::string(300, 'x')).enter();
  Ui ui(dev);
  EXPECT_EQ(ui.inputLine("").size(), codepage::MAX_INPUT_LINE);
}

TEST(InputLine, ShowsTheCursorOnlyWhileTyping) {
  VirtualDevice dev;
  dev.line("a");
  Ui ui(dev);
  EXPECT_FALSE(ui.console().cursorVisible());
  ui.inputLine("");
  EXPECT_FALSE(ui.console().cursorVisible());
}

TEST(InputNumber, EmptyLineIsZeroWithoutRedo) {
  VirtualDevice dev;
  dev.enter();
  Ui ui(dev);
  ui.locate(10, 1);
  EXPECT_EQ(ui.inputNumber("Year "), 0.0F);
  EXPECT_EQ(ui.console().rowTextTrimmed(10), "Year");
  EXPECT_EQ(ui.console().rowTextTrimmed(11), "");
  EXPECT_EQ(ui.console().row(), 11);
}

// Letters after the digits and a comma are refused, while blanks around a number are accepted.
// Each refusal uses three rows, for the answer, an empty row and the message, so the prompts stand
// in rows 5, 8 and 11.
TEST(InputNumber, RefusedAnswersAskAgainBelowRedoFromStart) {
  VirtualDevice dev;
  dev.line("12abc").line("25,000").line(" 1930 ");
  Ui ui(dev);
  ui.locate(5, 1);
  EXPECT_EQ(ui.inputNumber("Enter the year "), 1930.0F);
  const auto& c = ui.console();
  EXPECT_EQ(c.rowTextTrimmed(5), "Enter the year 12abc");
  EXPECT_EQ(c.rowTextTrimmed(6), "");
  EXPECT_EQ(c.rowTextTrimmed(7), "Redo from start");
  EXPECT_EQ(c.rowTextTrimmed(8), "Enter the year 25,000");
  EXPECT_EQ(c.rowTextTrimmed(9), "");
  EXPECT_EQ(c.rowTextTrimmed(10), "Redo from start");
  EXPECT_EQ(c.rowTextTrimmed(11), "Enter the year  1930");
  EXPECT_EQ(c.row(), 12);
}

// 1E39 is well formed but beyond the largest float, about 3.4E38. Its message takes a row of its
// own, so the next prompt is in row 5 and not row 4.
TEST(InputNumber, OverflowStandsBetweenTheEmptyRowAndRedo) {
  VirtualDevice dev;
  dev.line("1E39").line("5");
  Ui ui(dev);
  EXPECT_EQ(ui.inputNumber("? "), 5.0F);
  const auto& c = ui.console();
  EXPECT_EQ(c.rowTextTrimmed(1), "? 1E39");
  EXPECT_EQ(c.rowTextTrimmed(2), "");
  EXPECT_EQ(c.rowTextTrimmed(3), "Overflow");
  EXPECT_EQ(c.rowTextTrimmed(4), "Redo from start");
  EXPECT_EQ(c.rowTextTrimmed(5), "? 5");
}

// Each of the four line ends happens on row 24 and scrolls: after "N x", after the empty row,
// after the message and after "N 7". The first answer thus rises from row 24 to row 20.
TEST(InputNumber, RedoScrollsWhenAskedOnRow24) {
  VirtualDevice dev;
  dev.line("x").line("7");
  Ui ui(dev);
  ui.writeAt(1, 1, "first row");
  ui.locate(24, 1);
  EXPECT_EQ(ui.inputNumber("N "), 7.0F);
  const auto& c = ui.console();
  EXPECT_EQ(c.rowTextTrimmed(20), "N x");
  EXPECT_EQ(c.rowTextTrimmed(21), "");
  EXPECT_EQ(c.rowTextTrimmed(22), "Redo from start");
  EXPECT_EQ(c.rowTextTrimmed(23), "N 7");
  EXPECT_EQ(c.rowTextTrimmed(24), "");
  EXPECT_EQ(c.scrollCount(), 4U);
}

}  // namespace
