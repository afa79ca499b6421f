#include "benefits/commands/names.hpp"

#include <cstdlib>
#include <cwchar>
#include <optional>

#include "benefits/core/records/wage_file.hpp"
#include "codepage/cp437.hpp"
#include "files/file_access.hpp"

namespace benefits {
namespace {

// The code a typed line would store for a character: the one the terminal's key decoder gives
// for it, if the line keeps that code. A letter the PC could not show cannot be typed; the glyph of
// a control code (a smiley, a note) is decoded but never kept by a line, while the house (127) is.
std::optional<std::uint8_t> typedCode(char32_t cp) noexcept {
  const std::optional<std::uint8_t> code = codepage::unicodeToCp437(cp);
  if (code && codepage::keptInTypedLine(*code)) return code;
  return std::nullopt;
}

// Each character as a typed line keeps it, the text read by `next`, which gives the character at
// the start and the bytes it takes (0 for a broken sequence, whose first byte is then dropped, as
// the terminal's key decoder drops it).
template <typename Next>
std::string cp437FromText(std::string_view text, Next next) {
  std::string out;
  while (!text.empty() && out.size() < codepage::MAX_INPUT_LINE) {
    char32_t cp = 0;
    const std::size_t length = next(text, cp);
    text.remove_prefix(length == 0 ? 1 : length);
    if (length == 0) continue;
    if (const auto code = typedCode(cp)) out += static_cast<char>(*code);
  }
  return out;
}

// A character of the locale's encoding, as the C library reads it: a wide character is the
// character's Unicode code point in every locale the system offers (UTF-8, EUC-JP, Latin-1 alike).
// The C locale has no characters beyond ASCII; a byte beyond it is read as the Latin-1 character of
// that code, as a terminal without a locale shows it.
std::size_t nextLocaleCharacter(std::string_view text, char32_t& cp) {
  std::mbstate_t state{};
  wchar_t wide = 0;
  const std::size_t n = std::mbrtowc(&wide, text.data(), text.size(), &state);
  if (n == static_cast<std::size_t>(-1) || n == static_cast<std::size_t>(-2)) {
    if (MB_CUR_MAX != 1) return 0;
    cp = static_cast<unsigned char>(text[0]);
    return 1;
  }
  cp = static_cast<char32_t>(wide);
  return n == 0 ? 1 : n;  // a NUL byte is one byte too
}

std::size_t nextUtf8Character(std::string_view text, char32_t& cp) {
  std::size_t length = 1;
  return codepage::decodeUtf8(text, cp, length) == codepage::Utf8::Ok ? length : 0;
}

}  // namespace

std::string typedCp437(std::string_view localeText) {
  return cp437FromText(localeText, nextLocaleCharacter);
}

std::string typedCp437FromUtf8(std::string_view utf8Text) {
  return cp437FromText(utf8Text, nextUtf8Character);
}

std::optional<std::string> screenNameOfPath(std::string_view path) {
  std::string screen;
  std::mbstate_t state{};
  for (std::size_t i = 0; i < path.size();) {
    wchar_t wide = 0;
    const std::size_t used = std::mbrtowc(&wide, path.data() + i, path.size() - i, &state);
    if (used == 0 || used > path.size() - i) return std::nullopt;  // a NUL, or a broken sequence
    const std::optional<std::uint8_t> code = wide < 0x80
                                                 ? std::optional(static_cast<std::uint8_t>(wide))
                                                 : codepage::unicodeToCp437(static_cast<char32_t>(wide));
    if (!code) return std::nullopt;
    screen += static_cast<char>(*code);
    i += used;
  }
  if (files::diskFileName(screen) != path) return std::nullopt;
  return screen;
}

std::string cp437ForOutput(std::string_view cp437) {
  return codepage::localeText(cp437);
}

std::string screenWageFileName(std::string_view typedLastName) {
  return makeWageFileName(codepage::upperCased(typedLastName));
}

std::string messageForOutput(std::string_view cp437Message,
                             std::initializer_list<std::string_view> screenNames) {
  std::string out;
  while (!cp437Message.empty()) {
    std::size_t at = std::string_view::npos;
    std::string_view name;
    for (const std::string_view n : screenNames) {
      const std::size_t found = n.empty() ? std::string_view::npos : cp437Message.find(n);
      if (found < at || (found == at && n.size() > name.size())) {
        at = found;
        name = n;
      }
    }
    out += cp437ForOutput(cp437Message.substr(0, at));
    if (at == std::string_view::npos) break;
    out += files::diskFileName(name);
    cp437Message.remove_prefix(at + name.size());
  }
  return out;
}

std::string_view lastName(std::string_view text) noexcept {
  // Any white space parts the names, as a line break in a statement's name does.
  static constexpr std::string_view WHITE_SPACE = " \t\n\r\v\f";
  const auto trimEnd = [](std::string_view& t) {
    while (!t.empty() && (WHITE_SPACE.find(t.back()) != std::string_view::npos || t.back() == ','))
      t.remove_suffix(1);
  };
  const auto lastWordOf = [](std::string_view t) {
    const std::size_t blank = t.find_last_of(WHITE_SPACE);
    return blank == std::string_view::npos ? t : t.substr(blank + 1);
  };
  trimEnd(text);
  std::string_view word = lastWordOf(text);
  std::string_view bare = word;
  if (bare.ends_with('.')) bare.remove_suffix(1);
  const auto is = [bare](std::string_view upper) {
    if (bare.size() != upper.size()) return false;
    for (std::size_t i = 0; i < bare.size(); ++i)
      if (codepage::upperCased(bare[i]) != upper[i]) return false;
    return true;
  };
  const bool suffix = is("JR") || is("SR") || is("II") || is("III") || is("IV");
  // A suffix alone is still the only word there is.
  if (suffix && word.size() < text.size()) {
    text.remove_suffix(word.size());
    trimEnd(text);
    word = lastWordOf(text);
  }
  return word;
}

}  // namespace benefits
