#pragma once
// The real terminal: shows the console model through ncursesw and reads the keyboard itself.
// One class, defined by concern: lifecycle.cpp (start, suspend and resume, restore), display.cpp
// (cell diffing, throttling), window_size.cpp (resize, the too-small notice), input.cpp (polling
// with the ESC delay), on top of terminfo.cpp, colour_pairs.cpp and glyphs.cpp.

#include <array>
#include <deque>
#include <memory>

#include "kit/device.hpp"
#include "kit/terminal/key_decoder.hpp"
#include "kit/terminal/palette.hpp"

namespace kit::terminal {

class CursesDevice final : public Device {
 public:
  // Takes the terminal over (call installSignalHandlers() first). Throws std::runtime_error when
  // curses does not know the terminal type.
  CursesDevice();
  ~CursesDevice() override;
  CursesDevice(const CursesDevice&) = delete;
  CursesDevice& operator=(const CursesDevice&) = delete;

  void attach(const Console& console) override;
  void present() override;
  void outputDone() override;
  bool waitForKey(std::optional<Clock::duration> timeout) override;
  std::optional<Key> takeKey() override;
  Clock::time_point now() override { return Clock::now(); }
  [[nodiscard]] unsigned long reshown() const noexcept override { return reshown_; }

  // Gives the terminal back in the modes it was found in. With `keepScreen` the last screen stays
  // as drawn with the cursor where the program left it; otherwise the screen is cleared.
  void restore(bool keepScreen);

 private:
  struct Curses;  // the curses screen and what was set up for it

  void serviceSignals();
  void resized();
  void resumed();
  void updateTooSmall();
  void showTooSmallNotice();
  // Waits up to `ms` (-1: no limit) for input or a signal and feeds what was typed to the decoder.
  void pollInput(int ms);
  void decodeKeys(bool flush);
  void drawCell(int row, int column, const Cell& cell);

  std::unique_ptr<Curses> curses_;
  const Console* console_ = nullptr;
  ColourMode mode_ = ColourMode::Plain;
  bool utf8_ = false;
  bool ended_ = false;
  bool tooSmall_ = false;
  unsigned long reshown_ = 0;
  bool noticeShown_ = false;
  bool fullRedraw_ = true;
  unsigned long drawnVersion_ = 0;
  std::array<Cell, ROWS * COLUMNS> drawn_{};
  // The first change not yet on the terminal, for the throttle of outputDone.
  std::optional<Clock::time_point> dirtySince_;
  KeyDecoder decoder_;
  Clock::time_point lastInput_{};
  std::deque<Key> keys_;
};

}  // namespace kit::terminal
