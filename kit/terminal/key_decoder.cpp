#include "kit/terminal/key_decoder.hpp"

#include "codepage/cp437.hpp"

namespace kit::terminal {
namespace {

// Extended codes beyond those the programs use, so that the keys still arrive as the PC gave them.
constexpr std::uint8_t EXT_SHIFT_TAB = 15;
constexpr std::uint8_t EXT_F11 = 133;
constexpr std::uint8_t EXT_F12 = 134;

constexpr Key fKey(int n) noexcept {
  return extendedKey(static_cast<std::uint8_t>(EXT_F1 + n - 1));
}

// The letters that end a cursor or editing key in both the CSI form (ESC [ A, sent while the
// terminal is in normal cursor mode) and the SS3 form (ESC O A, application cursor mode, which
// full-screen programs often leave switched on).
std::optional<Key> cursorLetter(char c) noexcept {
  switch (c) {
    case 'A':
      return extendedKey(EXT_UP);
    case 'B':
      return extendedKey(EXT_DOWN);
    case 'C':
      return extendedKey(EXT_RIGHT);
    case 'D':
      return extendedKey(EXT_LEFT);
    case 'H':
      return extendedKey(EXT_HOME);
    case 'F':
      return extendedKey(EXT_END);
    case 'P':
      return fKey(1);
    case 'Q':
      return fKey(2);
    case 'R':
      return fKey(3);
    case 'S':
      return fKey(4);
    default:
      return std::nullopt;
  }
}

// ESC [ n ~ : the VT220 editing and function keys (xterm, tmux, screen, the Linux console, rxvt).
std::optional<Key> tildeKey(int n) noexcept {
  switch (n) {
    case 1:
    case 7:  // rxvt sends 7~/8~ for Home/End
      return extendedKey(EXT_HOME);
    case 4:
    case 8:
      return extendedKey(EXT_END);
    case 2:
      return extendedKey(EXT_INSERT);
    case 3:
      return extendedKey(EXT_DELETE);
    case 5:
      return extendedKey(EXT_PGUP);
    case 6:
      return extendedKey(EXT_PGDN);
    case 11:  // 11~-15~: F1-F5 of rxvt and some older xterm settings
    case 12:
    case 13:
    case 14:
    case 15:
      return fKey(n - 10);
    case 17:  // 16 is skipped by the VT220 numbering
    case 18:
    case 19:
    case 20:
    case 21:
      return fKey(n - 11);
    case 23:
      return extendedKey(EXT_F11);
    case 24:
      return extendedKey(EXT_F12);
    default:
      return std::nullopt;
  }
}

// The numeric keypad in application keypad mode: ESC O followed by a letter per key.
std::optional<Key> keypadLetter(char c) noexcept {
  if (c >= 'p' && c <= 'y') return charKey(static_cast<char>('0' + (c - 'p')));
  switch (c) {
    case 'M':
      return charKey(static_cast<char>(KEY_ENTER));
    case 'j':
      return charKey('*');
    case 'k':
      return charKey('+');
    case 'l':
      return charKey(',');
    case 'm':
      return charKey('-');
    case 'n':
      return charKey('.');
    case 'o':
      return charKey('/');
    case 'X':
      return charKey('=');
    default:
      return std::nullopt;
  }
}

constexpr bool isParameter(unsigned char b) noexcept {
  return b >= 0x30 && b <= 0x3F;
}
constexpr bool isIntermediate(unsigned char b) noexcept {
  return b >= 0x20 && b <= 0x2F;
}
constexpr bool isFinal(unsigned char b) noexcept {
  return b >= 0x40 && b <= 0x7E;
}

// Longer than any key sequence: a run this long without its final byte is line noise.
constexpr std::size_t MAX_SEQUENCE = 32;

constexpr char32_t ZERO_WIDTH_JOINER = 0x200D;

// Code points that never stand alone: they change or join the character before them.
constexpr bool extendsCharacter(char32_t cp) noexcept {
  return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) || (cp >= 0x20D0 && cp <= 0x20FF) ||
         (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xFE20 && cp <= 0xFE2F) || cp == ZERO_WIDTH_JOINER ||
         (cp >= 0x1F3FB && cp <= 0x1F3FF) || (cp >= 0xE0020 && cp <= 0xE007F) ||
         (cp >= 0xE0100 && cp <= 0xE01EF);
}

// The letters of which two make a flag.
constexpr bool isRegionalIndicator(char32_t cp) noexcept {
  return cp >= 0x1F1E6 && cp <= 0x1F1FF;
}

}  // namespace

KeyDecoder::Result KeyDecoder::decodeEscape(Key& key, std::size_t& used) const {
  const std::string_view s = pending_;
  if (s.size() < 2) return Result::NeedMore;
  if (s[1] == '[') {
    if (s.size() < 3) return Result::NeedMore;
    if (s[2] == '[') {  // the Linux console's F1-F5: ESC [ [ A .. ESC [ [ E
      if (s.size() < 4) return Result::NeedMore;
      used = 4;
      if (s[3] >= 'A' && s[3] <= 'E') {
        key = fKey(s[3] - 'A' + 1);
        return Result::Key;
      }
      return Result::Skip;
    }
    // A control sequence: parameters, intermediates, one final byte.
    std::size_t i = 2;
    int first = -1;  // the first numeric parameter; a modifier after ';' is ignored (Shift-Up is Up)
    bool inFirst = true;
    while (i < s.size() && isParameter(static_cast<unsigned char>(s[i]))) {
      if (s[i] >= '0' && s[i] <= '9' && inFirst) {
        first = (first < 0 ? 0 : first * 10) + (s[i] - '0');
        if (first > 9999) first = 9999;
      } else {
        inFirst = false;
      }
      ++i;
    }
    while (i < s.size() && isIntermediate(static_cast<unsigned char>(s[i])))
      ++i;
    if (i >= s.size()) {
      if (s.size() > MAX_SEQUENCE) {
        used = s.size();
        return Result::Skip;
      }
      return Result::NeedMore;
    }
    const unsigned char fin = static_cast<unsigned char>(s[i]);
    if (!isFinal(fin)) {  // broken sequence: drop what was read of it
      used = i;
      return Result::Skip;
    }
    used = i + 1;
    std::optional<Key> k;
    if (fin == '~') {
      k = tildeKey(first);
    } else if (fin == 'Z') {
      k = extendedKey(EXT_SHIFT_TAB);
    } else if (fin >= 'P' && fin <= 'S' && first > 1) {
      k = std::nullopt;  // ESC [ row ; column R is a cursor position report, not F3
    } else {
      k = cursorLetter(static_cast<char>(fin));
    }
    if (!k) return Result::Skip;  // a key the PC had no code for, or a terminal report
    key = *k;
    return Result::Key;
  }
  if (s[1] == 'O') {
    // SS3: one letter, after an optional modifier digit that old xterms put there (ESC O 2 P).
    std::size_t i = 2;
    while (i < s.size() && i < 6 && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';'))
      ++i;
    if (i >= s.size()) return Result::NeedMore;
    used = i + 1;
    std::optional<Key> k = cursorLetter(s[i]);
    if (!k) k = keypadLetter(s[i]);
    if (!k) return Result::Skip;
    key = *k;
    return Result::Key;
  }
  // ESC followed by anything else: the Escape key itself, and the next byte is a key of its own.
  used = 1;
  key = charKey(static_cast<char>(KEY_ESCAPE));
  return Result::Key;
}

KeyDecoder::Result KeyDecoder::decodeUtf8(Key& key, std::size_t& used) const {
  const std::string_view s = pending_;
  char32_t cp = 0;
  const codepage::Utf8 first = codepage::decodeUtf8(s, cp, used);
  if (first != codepage::Utf8::Ok) return first == codepage::Utf8::NeedMore ? Result::NeedMore : Result::Skip;
  if (const auto code = codepage::unicodeToCp437(cp)) {
    key = Key{*code, 0};
    return Result::Key;
  }
  // A mark that only changes the character before it came with that character's key press.
  if (extendsCharacter(cp)) return Result::Skip;
  // A character the PC could not show is still a key press: it ends a wait for any key, though no
  // answer can store it. What a keyboard sends with it for the same character (an emoji's skin
  // tone or variation selector, the next emoji of a joined one, a flag's second letter) belongs
  // to that one press, so that the rest is not taken for keys typed ahead.
  key = extendedKey(EXT_UNCODED);
  bool joined = false;
  bool pairable = isRegionalIndicator(cp);
  for (;;) {
    char32_t next = 0;
    std::size_t length = 0;
    if (codepage::decodeUtf8(s.substr(used), next, length) != codepage::Utf8::Ok) break;
    if (joined || extendsCharacter(next)) {
      joined = next == ZERO_WIDTH_JOINER;
    } else if (pairable && isRegionalIndicator(next)) {
      pairable = false;
    } else {
      break;
    }
    used += length;
  }
  return Result::Key;
}

std::optional<Key> KeyDecoder::next(bool flush) {
  while (!pending_.empty()) {
    const auto b = static_cast<unsigned char>(pending_[0]);
    Key key;
    std::size_t used = 1;
    Result r = Result::Key;
    if (b == KEY_ESCAPE) {
      r = decodeEscape(key, used);
    } else if (b >= 0x80) {
      if (utf8_) {
        r = decodeUtf8(key, used);
      } else {
        const auto code = codepage::unicodeToCp437(b);
        key = code ? Key{*code, 0} : extendedKey(EXT_UNCODED);
      }
    } else if (b == '\r' || b == '\n') {
      key = charKey(static_cast<char>(KEY_ENTER));  // Enter sends CR; Ctrl-J and some setups LF
    } else if (b == 0x7F || b == 0x08) {
      key = charKey(static_cast<char>(KEY_BACKSPACE));  // most terminals send DEL for Backspace
    } else if (b == 0) {
      r = Result::Skip;  // Ctrl-Space: a zero byte would read as the start of an extended key
    } else {
      key = charKey(static_cast<char>(b));
    }
    if (r == Result::NeedMore) {
      if (!flush) return std::nullopt;
      // Nothing more came in time: the first byte stands alone.
      used = 1;
      if (b == KEY_ESCAPE) {
        key = charKey(static_cast<char>(KEY_ESCAPE));
        r = Result::Key;
      } else {
        r = Result::Skip;
      }
    }
    pending_.erase(0, used);
    if (r == Result::Key) return key;
  }
  return std::nullopt;
}

}  // namespace kit::terminal
