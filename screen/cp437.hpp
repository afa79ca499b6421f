#pragma once
// Code page 437 to Unicode, applied only where text leaves the console model.

#include <cstdint>
#include <string>

namespace screen {

// The Unicode code point of a CP437 code (control codes show as their PC glyphs, 0 as a blank).
char32_t cp437ToUnicode(std::uint8_t code) noexcept;
// Appends the UTF-8 form of a code point.
void appendUtf8(std::string& out, char32_t cp);
// A plain ASCII stand-in for terminals without Unicode: frames as + - |, shades as #.
char cp437ToAscii(std::uint8_t code) noexcept;

}  // namespace screen
