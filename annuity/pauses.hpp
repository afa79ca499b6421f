#pragma once
// Timed pauses for screens with several pauses in a row.
//
// The kit's pauseSeconds ends at once while an earlier key is still unread, so a single key pressed
// early would cut every later pause short. Here a key ends the pause it was pressed in only: it is
// taken and held, the later pauses run their full time, and the next key wait of the same screen
// is served from the held key without waiting.

#include <optional>

#include "screen/ui.hpp"

namespace annuity {

class PauseSequence {
 public:
  explicit PauseSequence(screen::Ui& ui) noexcept : ui_(ui) {}

  void pause(int seconds);
  // "Press any key" of the same screen: a held key passes it at once.
  screen::Key waitForKey();

 private:
  screen::Ui& ui_;
  std::optional<screen::Key> held_;
};

}  // namespace annuity
