// The keyboard, read straight from standard input rather than through curses: curses' key reading
// cannot wait on a deadline together with the signals, and its escape-sequence timing (a full
// second for a lone ESC) does not suit these menus. The bytes go to the key decoder; a sequence
// left incomplete for ESC_DELAY_MS is taken as typed (a lone ESC is the Escape key).

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>

#include "kit/terminal/curses_device.hpp"
#include "kit/terminal/signals.hpp"

namespace kit::terminal {
namespace {

constexpr auto ESC_DELAY = std::chrono::milliseconds(ESC_DELAY_MS);

}  // namespace

void CursesDevice::pollInput(int ms) {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signalWakeFd(), POLLIN, 0}};
  const int n = poll(fds, fds[1].fd >= 0 ? 2 : 1, ms);
  if (n <= 0) return;  // time-out, or EINTR from a signal: the caller looks at the flags
  if (fds[1].fd >= 0 && (fds[1].revents & POLLIN) != 0) drainSignalWake();
  if ((fds[0].revents & POLLIN) != 0) {
    char buf[512];
    const ssize_t got = read(STDIN_FILENO, buf, sizeof buf);
    if (got > 0) {
      decoder_.feed(std::string_view(buf, static_cast<std::size_t>(got)));
      lastInput_ = now();
      return;
    }
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
    throw SignalExit{SIGHUP};  // end of input: the terminal has gone away
  }
  if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) throw SignalExit{SIGHUP};
}

void CursesDevice::decodeKeys(bool flush) {
  while (auto key = decoder_.next(flush))
    keys_.push_back(*key);
}

bool CursesDevice::waitForKey(std::optional<Clock::duration> timeout) {
  std::optional<Clock::time_point> deadline;
  if (timeout) deadline = now() + *timeout;
  for (;;) {
    serviceSignals();
    if (tooSmall_) {
      // Nothing can be seen, so nothing typed now is meant for the program, and the program does
      // not go on (a pause waits too) until the window is large enough again.
      keys_.clear();
      decoder_.clear();
      pollInput(-1);
      decoder_.clear();
      continue;
    }
    const auto t = now();
    decodeKeys(decoder_.incomplete() && t - lastInput_ >= ESC_DELAY);
    if (!keys_.empty()) return true;
    if (deadline && t >= *deadline) return false;
    Clock::duration wait = Clock::duration::max();
    if (deadline) wait = *deadline - t;
    if (decoder_.incomplete()) wait = std::min<Clock::duration>(wait, lastInput_ + ESC_DELAY - t);
    int ms = -1;
    if (wait != Clock::duration::max()) {
      // Round up: waking a little late is harmless, waking early would spin until the deadline.
      const auto us = std::chrono::duration_cast<std::chrono::microseconds>(wait).count();
      ms = static_cast<int>(std::clamp<long long>((us + 999) / 1000, 0, 1000 * 1000));
    }
    pollInput(ms);
  }
}

std::optional<Key> CursesDevice::takeKey() {
  serviceSignals();
  if (tooSmall_) return std::nullopt;
  if (keys_.empty()) {
    pollInput(0);
    decodeKeys(decoder_.incomplete() && now() - lastInput_ >= ESC_DELAY);
  }
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace kit::terminal
