#pragma once
// The one place where code page 437 becomes what the terminal shows: a cell of the console model
// keeps its CP437 code until it is drawn.

#include "kit/terminal/curses.hpp"

namespace kit::terminal {

// What each code is drawn as without a UTF-8 locale (call after curses has started: the
// line-drawing characters are known only then).
NarrowGlyphs narrowGlyphs() noexcept;

// Draws one cell at (row, column), 1-based, in the attributes and colour pair given: its Unicode
// glyph in a UTF-8 locale, else its narrow glyph.
void drawGlyph(int row, int column, std::uint8_t code, attr_t attrs, int pair, bool utf8,
               const NarrowGlyphs& narrow) noexcept;

}  // namespace kit::terminal
