#include "kit/ui.hpp"

#include <chrono>
#include <vector>

#include "numbers/number_format.hpp"
#include "numbers/number_parse.hpp"

namespace kit {

Ui::Ui(Device& device) : device_(device) {
  device_.attach(console_);
}

void Ui::changed() {
  device_.outputDone();
}

void Ui::clear() {
  console_.clear();
  changed();
}

void Ui::locate(int row, int column, bool hideCursor) {
  console_.locate(row, column);
  if (hideCursor) console_.setCursorVisible(false);
}

void Ui::colour(int fg, int bg) {
  console_.setColour(fg, bg);
}

void Ui::write(std::string_view cp437) {
  console_.write(cp437);
  changed();
}

void Ui::writeLine(std::string_view cp437) {
  console_.write(cp437);
  console_.newLine();
  changed();
}

void Ui::writeAt(int row, int column, std::string_view cp437) {
  console_.locate(row, column);
  write(cp437);
}

void Ui::putChar(std::uint8_t code) {
  console_.putChar(code);
  changed();
}

void Ui::advanceTo(int column) {
  console_.advanceTo(column);
  changed();
}

void Ui::writeNumber(float x) {
  write(numbers::formatNumber(x));
}

void Ui::drawBox(int leftColumn, int rightColumn, int topRow, int bottomRow) {
  console_.locate(topRow, leftColumn);
  console_.putChar(201);
  console_.locate(topRow, rightColumn);
  console_.putChar(187);
  console_.locate(bottomRow, leftColumn);
  console_.putChar(200);
  console_.locate(bottomRow, rightColumn);
  console_.putChar(188);
  for (int row = topRow + 1; row <= bottomRow - 1; ++row) {
    console_.locate(row, leftColumn);
    console_.putChar(186);
    console_.locate(row, rightColumn);
    console_.putChar(186);
  }
  const int run = rightColumn - leftColumn - 1;
  if (run > 0) {
    const std::string line(static_cast<std::size_t>(run), '\xCD');
    console_.locate(topRow, leftColumn + 1);
    console_.write(line);
    console_.locate(bottomRow, leftColumn + 1);
    console_.write(line);
  }
  changed();
}

std::optional<Key> Ui::nextKey() {
  if (!held_.empty()) {
    const Key key = held_.front();
    held_.pop_front();
    return key;
  }
  return device_.takeKey();
}

Key Ui::waitForKey() {
  device_.present();
  for (;;) {
    if (auto key = nextKey()) return *key;
    device_.waitForKey(std::nullopt);
  }
}

void Ui::pauseSeconds(int seconds) {
  device_.present();
  // As on the PC, a pause ends on a key pressed while it runs, not on one typed before it: a key
  // left from an earlier pause must not cut every later pause of a sequence short.
  while (auto key = device_.takeKey())
    held_.push_back(*key);
  unsigned long shown = device_.reshown();
  auto deadline = device_.now() + std::chrono::seconds(seconds);
  for (;;) {
    const auto now = device_.now();
    if (device_.reshown() != shown) {
      // The screen was hidden (the window too small) while the pause ran: what it shows gets its
      // full time once it can be read.
      shown = device_.reshown();
      deadline = now + std::chrono::seconds(seconds);
    }
    if (now >= deadline) return;
    if (device_.waitForKey(deadline - now)) return;  // the key stays for the next read
  }
}

std::optional<Key> Ui::readKeyNoWait() {
  device_.outputDone();
  return nextKey();
}

std::string Ui::inputLine(std::string_view prompt) {
  write(prompt);
  const bool wasVisible = console_.cursorVisible();
  console_.setCursorVisible(true);

  // Where each echoed character went, with the scroll count at that moment, so that Backspace
  // still finds it after the echo has wrapped or scrolled the screen.
  struct Echo {
    int row;
    int column;
    unsigned long scrolls;
  };
  std::vector<Echo> echoes;
  std::string text;
  for (;;) {
    const Key key = waitForKey();
    if (key.extended()) continue;
    if (key.ch == KEY_ENTER) break;
    // Only the Backspace key edits: a typed "⌂" (code 127) is a character like the others.
    if (key.ch == KEY_BACKSPACE) {
      if (text.empty()) continue;
      text.pop_back();
      const Echo e = echoes.back();
      echoes.pop_back();
      const long row = e.row - static_cast<long>(console_.scrollCount() - e.scrolls);
      if (row >= 1) {
        console_.locate(static_cast<int>(row), e.column);
        console_.putChar(' ');
        console_.locate(static_cast<int>(row), e.column);
      }
      continue;
    }
    if (!codepage::keptInTypedLine(key.ch) || text.size() >= codepage::MAX_INPUT_LINE) continue;
    text += static_cast<char>(key.ch);
    console_.putChar(key.ch);
    echoes.push_back(Echo{console_.row(), console_.wrapPending() ? COLUMNS : console_.column() - 1,
                          console_.scrollCount()});
  }
  console_.newLine();
  console_.setCursorVisible(wasVisible);
  changed();
  return text;
}

float Ui::inputNumber(std::string_view prompt) {
  for (;;) {
    const numbers::StrictNumber answer = numbers::parseStrictNumber(inputLine(prompt));
    switch (answer.status) {
      case numbers::NumberStatus::Ok:
        return answer.value;
      case numbers::NumberStatus::Empty:
        return 0.0F;
      case numbers::NumberStatus::Overflow:
        writeLine();
        writeLine("Overflow");
        writeLine("Redo from start");
        break;
      case numbers::NumberStatus::NotANumber:
        writeLine();
        writeLine("Redo from start");
        break;
    }
  }
}

}  // namespace kit
