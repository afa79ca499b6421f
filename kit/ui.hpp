#pragma once
// The kit operations every screen is built from. A Ui joins the console model to a device; screen
// code talks only to a Ui, never to a terminal.

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "codepage/cp437.hpp"
#include "kit/console.hpp"
#include "kit/device.hpp"
#include "kit/key.hpp"

namespace kit {

// The programs' standard pairs.
inline constexpr int NORMAL_FG = LIGHT_GREY;
inline constexpr int NORMAL_BG = BLACK;

// The longest line inputLine accepts (MAX_INPUT_LINE) and the codes it keeps (keptInTypedLine)
// come with the code page, cp437.hpp: further characters are ignored.

class Ui {
 public:
  explicit Ui(Device& device);
  Ui(const Ui&) = delete;
  Ui& operator=(const Ui&) = delete;

  [[nodiscard]] Console& console() noexcept { return console_; }
  [[nodiscard]] const Console& console() const noexcept { return console_; }

  // Console operations.
  void clear();
  void locate(int row, int column, bool hideCursor = false);
  void colour(int fg, int bg);
  void normal() { colour(NORMAL_FG, NORMAL_BG); }
  void reverse() { colour(NORMAL_BG, NORMAL_FG); }
  void write(std::string_view cp437);
  void writeLine(std::string_view cp437 = {});
  void writeAt(int row, int column, std::string_view cp437);
  void putChar(std::uint8_t code);
  void advanceTo(int column);
  void writeNumber(float x);

  // Kit operations.
  void drawBox(int leftColumn, int rightColumn, int topRow, int bottomRow);
  // Waits for one key, consumes it, returns it.
  Key waitForKey();
  // Waits n seconds or until a key is pressed during the wait; that key, and any typed before the
  // pause (which do not end it), stay unread for the next read. A pause during which the screen
  // could not be shown (a terminal too small) starts over once it shows again.
  void pauseSeconds(int seconds);
  // Reads a key if one is waiting (no wait, no echo).
  std::optional<Key> readKeyNoWait();
  // Writes the prompt, reads a line with echo (Backspace, Enter), ends it with a line end.
  std::string inputLine(std::string_view prompt);
  // Like inputLine, converted to a number; asks again after "Redo from start" until it can.
  float inputNumber(std::string_view prompt);

 private:
  void changed();
  std::optional<Key> nextKey();

  Console console_;
  Device& device_;
  // Keys typed before a pause, taken off the device so that only a new key ends the pause; every
  // read serves them first, in the order typed.
  std::deque<Key> held_;
};

}  // namespace kit
