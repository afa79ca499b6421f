#pragma once
// Text converted to UTF-8 whatever the locale, for output that is UTF-8 by its format (JSON).

#include <string>
#include <string_view>

namespace codepage {

// Code-page 437 text as UTF-8: each code as the glyph the PC showed for it.
std::string utf8FromCp437(std::string_view cp437);

// Text in the locale's encoding (an argument, a file name) as UTF-8; a byte that is no character of
// that encoding becomes U+FFFD.
std::string utf8FromLocale(std::string_view localeText);

}  // namespace codepage
