/*
 * Overlays ASCII labels on a line of codes by column, then converts it to text, where a glyph may
 * take several bytes.
 */
#include "codepage/chart_line.hpp"

#include "codepage/cp437.hpp"

namespace codepage {

std::string chartLineText(const std::vector<std::uint8_t>& codes) {
  std::string text;
  for (const std::uint8_t code : codes)
    text += chartGlyph(code);
  // A line of blanks only comes out empty.
  while (!text.empty() && text.back() == ' ')
    text.pop_back();
  return text;
}

void putChartText(std::vector<std::uint8_t>& line, std::size_t at, std::string_view text) noexcept {
  // With 10 columns, "1234" at 8 writes only "12".
  for (std::size_t i = 0; i < text.size() && at + i < line.size(); ++i)
    line[at + i] = static_cast<std::uint8_t>(text[i]);
}

}  // namespace codepage
