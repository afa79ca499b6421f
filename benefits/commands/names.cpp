#include "benefits/commands/names.hpp"

#include <langinfo.h>

#include <cstring>
#include <optional>

#include "benefits/core/wage_file.hpp"
#include "codepage/cp437.hpp"

namespace benefits {
namespace {

bool utf8Locale() noexcept {
  return std::strcmp(::nl_langinfo(CODESET), "UTF-8") == 0;
}

// The code a typed line would store for a character: the one the terminal's key decoder gives
// for it, if the line keeps that code. A letter the PC could not show cannot be typed; the glyph of
// a control code (a smiley, a note) is decoded but never kept by a line, while the house (127) is.
std::optional<std::uint8_t> typedCode(char32_t cp) noexcept {
  const std::optional<std::uint8_t> code = kit::unicodeToCp437(cp);
  if (code && kit::keptInTypedLine(*code)) return code;
  return std::nullopt;
}

std::string cp437FromText(std::string_view localeText, bool utf8) {
  std::string out;
  for (std::size_t i = 0; i < localeText.size() && out.size() < kit::MAX_INPUT_LINE;) {
    char32_t cp = static_cast<unsigned char>(localeText[i]);
    std::size_t length = 1;
    // Decoded as the terminal's key decoder decodes typed bytes: a broken sequence is dropped.
    if (utf8 && cp >= 0x80U && kit::decodeUtf8(localeText.substr(i), cp, length) != kit::Utf8::Ok) {
      i += length;
      continue;
    }
    i += length;
    if (const auto code = typedCode(cp)) out += static_cast<char>(*code);
  }
  return out;
}

}  // namespace

std::string typedCp437(std::string_view localeText) {
  return cp437FromText(localeText, utf8Locale());
}

std::string typedCp437FromUtf8(std::string_view utf8Text) {
  return cp437FromText(utf8Text, true);
}

std::string cp437ForOutput(std::string_view cp437) {
  return kit::localeText(cp437);
}

std::string screenWageFileName(std::string_view typedLastName) {
  return makeWageFileName(kit::upperCased(typedLastName));
}

std::string_view lastWord(std::string_view text) noexcept {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  const std::size_t blank = text.find_last_of(" \t");
  return blank == std::string_view::npos ? text : text.substr(blank + 1);
}

}  // namespace benefits
