#pragma once
#include <cstdint>

namespace kit {

// A key as a DOS keyboard read gave it: a one-character key, or an extended key that arrived as a
// zero character followed by its code.
struct Key {
  std::uint8_t ch = 0;
  std::uint8_t code = 0;  // the extended code when ch == 0

  [[nodiscard]] constexpr bool extended() const noexcept { return ch == 0; }
  friend constexpr bool operator==(const Key&, const Key&) = default;
};

inline constexpr std::uint8_t KEY_ENTER = 13;
inline constexpr std::uint8_t KEY_BACKSPACE = 8;
inline constexpr std::uint8_t KEY_ESCAPE = 27;

// Extended codes.
inline constexpr std::uint8_t EXT_UP = 72;
inline constexpr std::uint8_t EXT_DOWN = 80;
inline constexpr std::uint8_t EXT_LEFT = 75;
inline constexpr std::uint8_t EXT_RIGHT = 77;
inline constexpr std::uint8_t EXT_HOME = 71;
inline constexpr std::uint8_t EXT_END = 79;
inline constexpr std::uint8_t EXT_PGUP = 73;
inline constexpr std::uint8_t EXT_PGDN = 81;
inline constexpr std::uint8_t EXT_INSERT = 82;
inline constexpr std::uint8_t EXT_DELETE = 83;
inline constexpr std::uint8_t EXT_F1 = 59;  // F1-F10 are 59-68
// A character key whose character code page 437 has no code for (the euro sign, an emoji): the PC
// had no such key, so no screen looks for it, but it still ends a wait for any key and a pause.
inline constexpr std::uint8_t EXT_UNCODED = 255;

constexpr Key charKey(char c) noexcept {
  return Key{static_cast<std::uint8_t>(c), 0};
}
constexpr Key extendedKey(std::uint8_t code) noexcept {
  return Key{0, code};
}

}  // namespace kit
