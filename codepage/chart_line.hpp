#pragma once
// A line of a chart drawn in a command's output, held as the PC's codes (so that a bar, an axis and
// a mark each take one column) and written as the locale writes each glyph, or its ASCII stand-in.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace codepage {

// The PC's codes the charts are drawn with.
inline constexpr std::uint8_t FULL_BLOCK = 0xDB;
inline constexpr std::uint8_t LOWER_HALF_BLOCK = 0xDC;
inline constexpr std::uint8_t HORIZONTAL = 0xC4;
inline constexpr std::uint8_t VERTICAL = 0xB3;
inline constexpr std::uint8_t CORNER = 0xC0;
inline constexpr std::uint8_t TICK = 0xC2;
inline constexpr std::uint8_t UP_TRIANGLE = 0x1E;

// The line's codes by chartGlyph (the glyph of a control code too, the triangle, which the locale
// would write as its own byte), without the blanks at its end.
std::string chartLineText(const std::vector<std::uint8_t>& codes);

// ASCII `text` written into the line from column `at`, as far as the line reaches.
void putChartText(std::vector<std::uint8_t>& line, std::size_t at, std::string_view text) noexcept;

}  // namespace codepage
