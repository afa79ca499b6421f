#pragma once
// A scripted run of annuity screens on the virtual console.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "annuity/screens/screens.hpp"
#include "sample_data.hpp"
#include "screen/ui.hpp"
#include "screen/virtual_device.hpp"
#include "tests/support/scripted_run.hpp"

namespace annuity::fixture {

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

struct ScreenRun {
  WatchedDevice device;
  kit::Ui ui{device};
  kit::VirtualDevice& keys = device.keys;

  [[nodiscard]] std::string row(int r) const { return ui.console().rowTextTrimmed(r); }
  [[nodiscard]] const kit::Cell& cell(int r, int c) const { return ui.console().cell(r, c); }
  // The code page 437 characters of `length` cells from (r, c): columns stay columns even on rows
  // with frame characters, which take several bytes in rowText.
  [[nodiscard]] std::string cells(int r, int c, int length) const {
    std::string text;
    for (int column = c; column < c + length && column <= kit::COLUMNS; ++column)
      text += static_cast<char>(cell(r, column).ch);
    return text;
  }
  [[nodiscard]] std::chrono::seconds elapsed() const {
    return std::chrono::duration_cast<std::chrono::seconds>(keys.elapsed());
  }
};

// The screens' state of a run that starts from `data`.
inline Program programWith(const AnnuityData& data) {
  Program program;
  program.data = data;
  return program;
}

}  // namespace annuity::fixture
