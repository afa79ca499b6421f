// A small program that drives the kit on the real terminal, for the end-to-end tests: a framed
// menu, a numeric prompt, a timed pause, a colour chart, a long run of output and an exit screen.

#include <cstdio>
#include <stdexcept>
#include <string>

#include "kit/menu.hpp"
#include "kit/terminal/run_on_terminal.hpp"
#include "kit/ui.hpp"
#include "numbers/number_format.hpp"

namespace {

using kit::Ui;

// Each screen function returns one of these. main's loop shows the menu again for as long as it
// gets Menu, so Leave is the only value that ends it.
enum class Next { Menu, Leave };

// The text is 25 characters long, so starting at column 28 puts it in columns 28 to 52, the middle
// of an 80-column row. Colours go back to normal before the wait, so the next screen doesn't
// inherit the reverse.
void pressAnyKey(Ui& ui) {
  ui.locate(24, 28);
  ui.reverse();
  ui.write("Press any key to continue");
  ui.normal();
  ui.waitForKey();
}

Next enterNumber(Ui& ui) {
  ui.clear();
  ui.locate(3, 1);
  const float x = ui.inputNumber("Type a number: ");
  ui.write("You typed");
  ui.writeNumber(x);
  ui.writeLine();
  pressAnyKey(ui);
  return Next::Menu;
}

Next pause(Ui& ui) {
  ui.clear();
  ui.writeAt(3, 1, "Pausing 5 seconds; a key ends the pause early.");
  ui.pauseSeconds(5);
  // The pause leaves the key that ended it unread. Taking it here tells the two endings apart, and
  // also keeps that key from answering pressAnyKey below at once.
  const auto key = ui.readKeyNoWait();
  ui.locate(5, 1);
  if (!key) {
    ui.write("The pause ran its full time.");
  } else if (key->extended()) {
    ui.write("The pause ended by extended key " + std::to_string(key->code) + ".");
  } else {
    ui.write("The pause ended by key " + std::to_string(key->ch) + ".");
  }
  pressAnyKey(ui);
  return Next::Menu;
}

Next palette(Ui& ui) {
  ui.clear();
  ui.writeAt(2, 1, "Text colours 0-15 on backgrounds 0-15; the last row blinks.");
  for (int bg = 0; bg < 16; ++bg) {
    // Backgrounds 0 to 15 take rows 4 to 19, which leaves row 20 free for the blinking sample.
    ui.locate(4 + bg, 1);
    for (int fg = 0; fg < 16; ++fg) {
      ui.colour(fg, bg);
      char label[8];
      std::snprintf(label, sizeof label, "%2d ", fg);
      ui.write(label);
    }
  }
  ui.locate(20, 1);
  // Blinking is carried in the text colour: BLINK is added to a colour from 0 to 15, and the
  // background stays a plain number.
  ui.colour(15 + kit::BLINK, 4);
  ui.write(" BLINKING WHITE ON RED ");
  ui.normal();
  // A hex escape swallows every hex digit after it, so each code here must be followed by a
  // backslash, a blank or the closing quote.
  ui.writeAt(21, 1, "Shades \xB0\xB1\xB2\xDB  arrows \x18\x19\x1A\x1B  single \xDA\xC4\xBF\xB3\xC0\xD9");
  pressAnyKey(ui);
  return Next::Menu;
}

Next longCount(Ui& ui) {
  ui.clear();
  for (int i = 1; i <= 20000; ++i) {
    ui.write("Counting line ");
    ui.writeNumber(static_cast<float>(i));
    ui.writeLine();
  }
  ui.writeLine("The count is done.");
  pressAnyKey(ui);
  return Next::Menu;
}

Next leave(Ui& ui) {
  ui.clear();
  ui.locate(2, 1);
  ui.writeLine("The kit demonstration has ended.");
  ui.colour(kit::YELLOW, kit::BLUE);
  ui.writeLine(" Yellow on blue stays on the screen. ");
  ui.normal();
  ui.writeLine("Goodbye.");
  return Next::Leave;
}

enum class Choice { EnterNumber, Pause, Palette, LongCount, Fail, Leave };

Next showMenu(Ui& ui) {
  ui.normal();
  ui.clear();
  ui.drawBox(12, 60, 5, 16);
  ui.writeAt(18, 12, "Up and Down move the bar; Enter chooses.");
  // Items are shown in this order, but the switch below goes by the Choice each one carries, so
  // they can be reordered freely. Six items from row 8 end on row 13, inside the frame of rows 5
  // to 16.
  const kit::Menu<Choice> menu{"   KIT DEMONSTRATION MENU",
                               20,
                               8,
                               kit::LIGHT_GREY,
                               kit::BLACK,
                               {{Choice::EnterNumber, "ENTER A NUMBER     "},
                                {Choice::Pause, "PAUSE FIVE SECONDS "},
                                {Choice::Palette, "SHOW THE COLOURS   "},
                                {Choice::LongCount, "COUNT 20000 LINES  "},
                                {Choice::Fail, "STOP WITH AN ERROR "},
                                {Choice::Leave, "LEAVE THE DEMO     "}}};
  switch (kit::runMenu(ui, menu)) {
    case Choice::EnterNumber:
      return enterNumber(ui);
    case Choice::Pause:
      return pause(ui);
    case Choice::Palette:
      return palette(ui);
    case Choice::LongCount:
      return longCount(ui);
    case Choice::Fail:
      // Nothing here catches this: it passes through showMenu and main's loop and reaches
      // runOnTerminal.
      throw std::runtime_error("the demonstration error was chosen");
    case Choice::Leave:
      break;
  }
  return leave(ui);
}

}  // namespace

int main() {
  return kit::terminal::runOnTerminal("kitdemo", [](Ui& ui) {
    // The body is empty because showMenu does all the work in the condition: one call is one
    // choice and the screen it opens.
    while (showMenu(ui) == Next::Menu) {
    }
  });
}
