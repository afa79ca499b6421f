/*
 * Converts text to UTF-8 one character at a time, from code page 437 through its glyph table and
 * from the locale's encoding through mbrtowc, both ending in appendUtf8.
 */
#include "codepage/utf8_text.hpp"

#include <cwchar>

#include "codepage/cp437.hpp"

namespace codepage {

std::string utf8FromCp437(std::string_view cp437) {
  std::string out;
  for (const char c : cp437)
    appendUtf8(out, cp437ToUnicode(static_cast<std::uint8_t>(c)));
  return out;
}

std::string utf8FromLocale(std::string_view localeText) {
  constexpr char32_t REPLACEMENT = 0xFFFD;
  std::string out;
  std::mbstate_t state{};
  for (std::size_t i = 0; i < localeText.size();) {
    wchar_t wc = 0;
    const std::size_t n = std::mbrtowc(&wc, localeText.data() + i, localeText.size() - i, &state);
    if (n == static_cast<std::size_t>(-1) || n == static_cast<std::size_t>(-2)) {
      appendUtf8(out, REPLACEMENT);
      // A failed or unfinished sequence leaves the state unusable, so it is reset and decoding
      // resumes one byte on.
      state = std::mbstate_t{};
      ++i;
    } else if (n == 0) {
      out += '\0';
      // mbrtowc returns 0 for a NUL, which would never advance the loop.
      ++i;
    } else {
      // The C library's wide characters are the code points (ISO 10646) in every glibc locale.
      appendUtf8(out, static_cast<char32_t>(wc));
      i += n;
    }
  }
  return out;
}

}  // namespace codepage
