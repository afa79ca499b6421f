#pragma once
// What the kit needs of a machine: somewhere to show the console, a keyboard and a clock.
// The real terminal is one implementation; tests use a scripted keyboard and a virtual clock.

#include <chrono>
#include <optional>

#include "kit/console.hpp"
#include "kit/key.hpp"

namespace kit {

class Device {
 public:
  using Clock = std::chrono::steady_clock;

  virtual ~Device() = default;

  // The console this device shows; set once by Ui before anything is drawn.
  virtual void attach(const Console& console) = 0;
  // Bring the display up to date now. Called before every wait for a key or for time.
  virtual void present() = 0;
  // Called after output that no wait follows yet (long runs of output): may present, but no more
  // often than the eye needs.
  virtual void outputDone() {}
  // Waits until a key is available or `timeout` has passed (nullopt: no limit). Returns whether a
  // key is available; the key stays unread.
  virtual bool waitForKey(std::optional<Clock::duration> timeout) = 0;
  // Takes one key if one is available, without waiting.
  virtual std::optional<Key> takeKey() = 0;
  virtual Clock::time_point now() = 0;
  // Counts the times the screen came back after the terminal could not show it (a window too
  // small): whatever was shown meanwhile went unseen, so a timed pause starts over.
  [[nodiscard]] virtual unsigned long reshown() const noexcept { return 0; }
};

}  // namespace kit
