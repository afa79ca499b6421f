#pragma once
// A device for tests: keys come from a script, time is virtual (a 51-second animation runs in
// microseconds), and nothing is shown.

#include <deque>
#include <stdexcept>
#include <string_view>

#include "kit/device.hpp"

namespace kit {

// Thrown when the program waits for a key and the script has none left: ends a scripted run.
struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("the key script is exhausted") {}
};

class VirtualDevice final : public Device {
 public:
  // Each key becomes available `delay` after the previous one was taken (or after start).
  VirtualDevice& key(Key k, Clock::duration delay = Clock::duration::zero());
  VirtualDevice& type(std::string_view text);  // one key per character
  VirtualDevice& line(std::string_view text);  // the text, then Enter
  VirtualDevice& enter(int times = 1);
  VirtualDevice& down(int times = 1);
  VirtualDevice& up(int times = 1);
  // The next key scripted arrives this long after the previous one.
  VirtualDevice& wait(Clock::duration delay);
  // From `from` (virtual time since start) for `length` the screen cannot be shown, as in a
  // terminal window too small: a wait that reaches `from` returns only after that spell, with no
  // key, and reshown() counts one more.
  VirtualDevice& hidden(Clock::duration from, Clock::duration length);

  [[nodiscard]] std::size_t pending() const noexcept { return script_.size(); }
  [[nodiscard]] int presents() const noexcept { return presents_; }
  // Virtual time passed since the device was made.
  [[nodiscard]] Clock::duration elapsed() const noexcept { return now_ - Clock::time_point{}; }

  void attach(const Console&) override {}
  void present() override { ++presents_; }
  bool waitForKey(std::optional<Clock::duration> timeout) override;
  std::optional<Key> takeKey() override;
  Clock::time_point now() override { return now_; }
  [[nodiscard]] unsigned long reshown() const noexcept override { return reshown_; }

 private:
  struct Scripted {
    Key key;
    Clock::duration delay;
  };
  struct Spell {
    Clock::time_point from;
    Clock::duration length;
  };
  std::deque<Scripted> script_;
  std::deque<Spell> spells_;
  unsigned long reshown_ = 0;
  Clock::duration nextDelay_ = Clock::duration::zero();
  Clock::time_point now_{};
  Clock::time_point lastTaken_{};
  int presents_ = 0;
};

}  // namespace kit
