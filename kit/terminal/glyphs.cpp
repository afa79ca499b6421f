#include "kit/terminal/glyphs.hpp"

#include "codepage/cp437.hpp"

namespace kit::terminal {
namespace {

// Without a UTF-8 locale, the frame and shade characters go through the terminal's line-drawing
// set (single lines only: it has no double ones); where that is missing curses itself falls back to
// + - |. Everything else becomes its plain ASCII stand-in, never a byte the terminal would garble.
// The ACS_ names are entries of a table curses fills when it starts, hence a function, not a table.
chtype lineDrawingChar(codepage::LineDrawing line) noexcept {
  switch (line) {
    case codepage::LineDrawing::UpperLeft:
      return ACS_ULCORNER;
    case codepage::LineDrawing::UpperRight:
      return ACS_URCORNER;
    case codepage::LineDrawing::LowerLeft:
      return ACS_LLCORNER;
    case codepage::LineDrawing::LowerRight:
      return ACS_LRCORNER;
    case codepage::LineDrawing::VerticalLine:
      return ACS_VLINE;
    case codepage::LineDrawing::HorizontalLine:
      return ACS_HLINE;
    case codepage::LineDrawing::LeftTee:
      return ACS_LTEE;
    case codepage::LineDrawing::RightTee:
      return ACS_RTEE;
    case codepage::LineDrawing::TopTee:
      return ACS_TTEE;
    case codepage::LineDrawing::BottomTee:
      return ACS_BTEE;
    case codepage::LineDrawing::Cross:
      return ACS_PLUS;
    case codepage::LineDrawing::Checkerboard:
      return ACS_CKBOARD;
    case codepage::LineDrawing::Block:
      return ACS_BLOCK;
    case codepage::LineDrawing::ArrowUp:
      return ACS_UARROW;
    case codepage::LineDrawing::ArrowDown:
      return ACS_DARROW;
    case codepage::LineDrawing::ArrowRight:
      return ACS_RARROW;
    case codepage::LineDrawing::ArrowLeft:
      return ACS_LARROW;
    case codepage::LineDrawing::Degree:
      return ACS_DEGREE;
    case codepage::LineDrawing::PlusMinus:
      return ACS_PLMINUS;
    case codepage::LineDrawing::Bullet:
      return ACS_BULLET;
    case codepage::LineDrawing::Diamond:
      return ACS_DIAMOND;
    case codepage::LineDrawing::LessEqual:
      return ACS_LEQUAL;
    case codepage::LineDrawing::GreaterEqual:
      return ACS_GEQUAL;
    case codepage::LineDrawing::Pi:
      return ACS_PI;
    case codepage::LineDrawing::Sterling:
      return ACS_STERLING;
    case codepage::LineDrawing::None:
      break;
  }
  return 0;
}

}  // namespace

NarrowGlyphs narrowGlyphs() noexcept {
  NarrowGlyphs narrow{};
  for (std::size_t code = 0; code < narrow.size(); ++code) {
    const codepage::Cp437Glyph& glyph = codepage::cp437Glyph(static_cast<std::uint8_t>(code));
    narrow[code] = glyph.line != codepage::LineDrawing::None
                       ? lineDrawingChar(glyph.line)
                       : static_cast<chtype>(static_cast<unsigned char>(glyph.ascii));
  }
  return narrow;
}

void drawGlyph(int row, int column, std::uint8_t code, attr_t attrs, int pair, bool utf8,
               const NarrowGlyphs& narrow) noexcept {
  if (utf8) {
    wchar_t text[2] = {static_cast<wchar_t>(codepage::cp437ToUnicode(code)), L'\0'};
    cchar_t cc;
    setcchar(&cc, text, attrs, static_cast<short>(pair), nullptr);
    // The n-string form places the cell without moving the cursor, so the bottom-right cell is no
    // special case (adding a character there would try to scroll).
    mvwadd_wchnstr(stdscr, row - 1, column - 1, &cc, 1);
  } else {
    const chtype ch = narrow[code] | attrs | static_cast<chtype>(COLOR_PAIR(pair));
    mvwaddchnstr(stdscr, row - 1, column - 1, &ch, 1);
  }
}

}  // namespace kit::terminal
