#pragma once
// Code page 437, applied only where text leaves the console model (or a typed character enters it):
// one table gives each code its Unicode glyph and the stand-ins for terminals that lack it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace codepage {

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

// The glyph of a code in the current locale's multibyte encoding (the C library's wcrtomb), for
// text that leaves the program outside the console: file names, a command's output. Empty when
// the locale cannot write it. Codes below 128 are the same bytes in every locale.
std::string localeCharacter(std::uint8_t code);
// A code of a chart drawn in a command's output: printable ASCII as it is, any other code (the
// glyph of a control code too) as the locale writes its glyph, or its ASCII stand-in where the
// locale cannot.
std::string chartGlyph(std::uint8_t code);
// Code-page text in the locale's encoding, for the same uses: each code as localeCharacter gives
// it, "?" where the locale cannot write it. ASCII text is unchanged.
std::string localeText(std::string_view cp437);

// Reads one UTF-8 code point from the start of `s` into `cp`, with its length in `used` (for
// Invalid: the bytes to drop). NeedMore: `s` ends inside the sequence.
enum class Utf8 { Ok, Invalid, NeedMore };
Utf8 decodeUtf8(std::string_view s, char32_t& cp, std::size_t& used) noexcept;

// Text as a typed line holds it, for the kit's inputLine and for whatever takes a name from
// elsewhere as if it had been typed (the commands): at most this many codes, none below 32 (the
// glyphs of the control codes cannot be typed into a line; code 127, the house, can).
inline constexpr std::size_t MAX_INPUT_LINE = 255;
constexpr bool keptInTypedLine(std::uint8_t code) noexcept {
  return code >= 0x20;
}

// The letters a to z upper-cased and nothing else: answers and names mean the same in every locale,
// and the accented letters of code page 437 stay as they were typed.
char upperCased(char c) noexcept;
std::string upperCased(std::string_view text);

}  // namespace codepage
