/*
 * Plays scripted keys against a virtual clock that moves only in waitForKey, which jumps straight
 * to the next event: a key due, the timeout, or a hidden spell's end. The builder calls queue keys
 * and spells, and takeKey hands out a key once it is due.
 */
#include "kit/virtual_device.hpp"

#include <algorithm>

namespace kit {

VirtualDevice& VirtualDevice::key(Key k, Clock::duration delay) {
  script_.push_back(Scripted{k, delay + nextDelay_});
  // The waited time is spent on one key: after wait(2s), type("ab") delays only the 'a'.
  nextDelay_ = Clock::duration::zero();
  return *this;
}

VirtualDevice& VirtualDevice::type(std::string_view text) {
  for (char c : text)
    key(charKey(c));
  return *this;
}

VirtualDevice& VirtualDevice::line(std::string_view text) {
  type(text);
  return enter();
}

VirtualDevice& VirtualDevice::enter(int times) {
  for (int i = 0; i < times; ++i)
    key(charKey('\r'));
  return *this;
}

VirtualDevice& VirtualDevice::down(int times) {
  for (int i = 0; i < times; ++i)
    key(extendedKey(EXT_DOWN));
  return *this;
}

VirtualDevice& VirtualDevice::up(int times) {
  for (int i = 0; i < times; ++i)
    key(extendedKey(EXT_UP));
  return *this;
}

VirtualDevice& VirtualDevice::wait(Clock::duration delay) {
  nextDelay_ += delay;
  return *this;
}

VirtualDevice& VirtualDevice::hidden(Clock::duration from, Clock::duration length) {
  spells_.push_back(Spell{Clock::time_point{} + from, length});
  return *this;
}

bool VirtualDevice::waitForKey(std::optional<Clock::duration> timeout) {
  if (!spells_.empty()) {
    const Spell spell = spells_.front();
    const bool keyFirst = !script_.empty() && lastTaken_ + script_.front().delay <= spell.from;
    const bool timeoutFirst = timeout && now_ + *timeout <= spell.from;
    if (!keyFirst && !timeoutFirst) {
      spells_.pop_front();
      // With no key due, a spell from 5s lasting 10s turns an 8s wait begun at 0 into a return at
      // 15s.
      now_ = std::max(now_, spell.from) + spell.length;
      ++reshown_;
      return false;
    }
  }
  if (script_.empty()) {
    if (!timeout) throw ScriptExhausted();
    now_ += *timeout;
    return false;
  }
  const Clock::time_point available = lastTaken_ + script_.front().delay;
  if (available <= now_) return true;
  // A key due exactly at the timeout still counts as arrived.
  if (timeout && now_ + *timeout < available) {
    now_ += *timeout;
    return false;
  }
  now_ = available;
  return true;
}

std::optional<Key> VirtualDevice::takeKey() {
  if (script_.empty() || lastTaken_ + script_.front().delay > now_) return std::nullopt;
  const Key k = script_.front().key;
  script_.pop_front();
  // The next delay runs from this read, so reading late postpones later keys.
  lastTaken_ = now_;
  return k;
}

}  // namespace kit
