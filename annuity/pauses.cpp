#include "pauses.hpp"

namespace annuity {

void PauseSequence::pause(int seconds) {
  // A key still unread was pressed in an earlier pause; it must not end this one. Only the first is
  // kept for the closing key wait: further keys typed ahead during the sequence are dropped.
  while (const auto waiting = ui_.readKeyNoWait()) {
    if (!held_) held_ = *waiting;
  }
  ui_.pauseSeconds(seconds);
}

screen::Key PauseSequence::waitForKey() {
  if (held_) {
    const screen::Key key = *held_;
    held_.reset();
    return key;
  }
  return ui_.waitForKey();
}

}  // namespace annuity
