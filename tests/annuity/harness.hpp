#pragma once
// A scripted run of annuity screens on the virtual console.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "annuity/screens/program.hpp"
#include "kit/ui.hpp"
#include "kit/virtual_device.hpp"
#include "sample_data.hpp"
#include "tests/support/screen_reading.hpp"
#include "tests/support/scripted_run.hpp"

namespace test_support {

using namespace std::chrono_literals;

// The virtual keyboard and clock, plus a hook that sees the console after every piece of output
// and before every wait.
class WatchedDevice final : public kit::Device {
 public:
  kit::VirtualDevice keys;
  std::function<void(const kit::Console&)> onOutput;
  std::function<void(const kit::Console&)> onWait;

  void attach(const kit::Console& console) override {
    console_ = &console;
    keys.attach(console);
  }
  void present() override {
    keys.present();
    if (onWait) onWait(*console_);
  }
  void outputDone() override {
    if (onOutput) onOutput(*console_);
  }
  bool waitForKey(std::optional<Clock::duration> timeout) override { return keys.waitForKey(timeout); }
  std::optional<kit::Key> takeKey() override { return keys.takeKey(); }
  Clock::time_point now() override { return keys.now(); }

 private:
  const kit::Console* console_ = nullptr;
};

struct ScreenRun : ScreenReading<ScreenRun> {
  WatchedDevice device;
  kit::Ui ui{device};
  kit::VirtualDevice& keys = device.keys;

  [[nodiscard]] std::chrono::seconds elapsed() const {
    return std::chrono::duration_cast<std::chrono::seconds>(keys.elapsed());
  }
};

// The screens' state of a run that starts from `data`.
inline annuity::Program programWith(const annuity::AnnuityData& data) {
  annuity::Program program;
  program.data = data;
  return program;
}

}  // namespace test_support
