#pragma once
// Code page 437, applied only where text leaves the console model (or a typed character enters it):
// one table gives each code its Unicode glyph and the stand-ins for terminals that lack it.

#include <cstdint>
#include <optional>
#include <string>

namespace kit {

// The character of the VT100 line-drawing set (curses' alternate character set) that stands in for
// a code where the locale cannot show its glyph. That set has single lines only: a double frame
// becomes a single one.
enum class LineDrawing : std::uint8_t {
  None,
  UpperLeft,
  UpperRight,
  LowerLeft,
  LowerRight,
  VerticalLine,
  HorizontalLine,
  LeftTee,
  RightTee,
  TopTee,
  BottomTee,
  Cross,
  Checkerboard,
  Block,
  ArrowUp,
  ArrowDown,
  ArrowRight,
  ArrowLeft,
  Degree,
  PlusMinus,
  Bullet,
  Diamond,
  LessEqual,
  GreaterEqual,
  Pi,
  Sterling,
};

struct Cp437Glyph {
  char32_t unicode;  // as the PC showed it: control codes show as their glyphs, 0 as a blank
  LineDrawing line;
  char ascii;  // plain ASCII for a terminal with neither: frames as + - |, shades as #
};

const Cp437Glyph& cp437Glyph(std::uint8_t code) noexcept;

inline char32_t cp437ToUnicode(std::uint8_t code) noexcept {
  return cp437Glyph(code).unicode;
}

// The CP437 code showing the code point `cp`, or nullopt when code page 437 has none.
std::optional<std::uint8_t> unicodeToCp437(char32_t cp) noexcept;

// Appends the UTF-8 form of a code point.
void appendUtf8(std::string& out, char32_t cp);

}  // namespace kit
