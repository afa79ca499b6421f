/*
 * Decodes the text one character at a time in the current locale and copies it unchanged or
 * escapes its bytes, so a bad byte does not stop the rest.
 */
#include "commandline/visible_text.hpp"

#include <cwchar>
#include <cwctype>

namespace commandline {
namespace {

void appendEscaped(std::string& out, std::string_view bytes) {
  static constexpr char HEX[] = "0123456789abcdef";
  for (const char c : bytes) {
    // Unsigned, as a negative char would index outside HEX; 0x1b gives 1, then b.
    const auto b = static_cast<unsigned char>(c);
    out += "\\x";
    out += HEX[b >> 4U];
    out += HEX[b & 0xFU];
  }
}

}  // namespace

std::string visible(std::string_view localeText) {
  std::string out;
  std::mbstate_t state{};
  for (std::size_t i = 0; i < localeText.size();) {
    wchar_t wc = 0;
    const std::size_t n = std::mbrtowc(&wc, localeText.data() + i, localeText.size() - i, &state);
    if (n == 0 || n == static_cast<std::size_t>(-1) || n == static_cast<std::size_t>(-2)) {
      // A NUL, a byte that starts no character, or a sequence cut off by the end.
      appendEscaped(out, localeText.substr(i, 1));
      // The failed call may leave part of a character in the state, which would spoil the next
      // read.
      state = std::mbstate_t{};
      ++i;
      continue;
    }
    const std::string_view character = localeText.substr(i, n);
    if (std::iswcntrl(static_cast<std::wint_t>(wc)) != 0)
      appendEscaped(out, character);
    else
      out.append(character);
    i += n;
  }
  return out;
}

}  // namespace commandline
