#pragma once
// Turns the bytes a terminal sends for keys into the keys a DOS keyboard read gave.

#include <optional>
#include <string>
#include <string_view>

#include "kit/key.hpp"

namespace kit::terminal {

// How long a lone ESC may wait for the rest of an escape sequence before it counts as the Escape
// key. A terminal sends a whole sequence in one write, so its bytes arrive within a millisecond even
// over ssh; 25 ms keeps Escape responsive (curses' default of a full second feels broken).
inline constexpr int ESC_DELAY_MS = 25;

class KeyDecoder {
 public:
  // `utf8`: the terminal sends UTF-8 (typed non-ASCII letters become their CP437 codes); otherwise
  // bytes of 128 and more are taken as Latin-1.
  explicit KeyDecoder(bool utf8) noexcept : utf8_(utf8) {}

  void feed(std::string_view bytes) { pending_.append(bytes); }

  // The next complete key, if any. With `flush` (the ESC delay passed and nothing more came) the
  // start of a sequence still waiting is taken as typed: a lone ESC becomes the Escape key.
  std::optional<Key> next(bool flush = false);

  // True when bytes wait that could still become a longer sequence.
  [[nodiscard]] bool incomplete() const noexcept { return !pending_.empty(); }

  // Forgets everything not yet decoded (keys typed while nothing could be shown).
  void clear() noexcept { pending_.clear(); }

 private:
  enum class Result { Key, Skip, NeedMore };
  Result decodeEscape(Key& key, std::size_t& used) const;
  Result decodeUtf8(Key& key, std::size_t& used) const;

  bool utf8_;
  std::string pending_;
};

}  // namespace kit::terminal
