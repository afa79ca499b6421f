#pragma once
// Fixed text pages, the pause that ends them, and the answers both programs read from the user.

#include <span>
#include <string>
#include <string_view>

#include "codepage/cp437.hpp"
#include "kit/key.hpp"
#include "kit/ui.hpp"

namespace kit {

// One line of a fixed page at its place: the one form of the pages of both programs. A page lists
// only the rows that carry text; the text of a line built while the program runs (a page that
// carries a figure) lives beside the page.
struct PageLine {
  int row;
  int column;
  std::string_view text;
};

// Each line at its place, ended by a line end, in the current colours.
void writeLines(Ui& ui, std::span<const PageLine> lines);
// "Press any key to continue" at (23, 1), then one key: the ending of every fixed page.
void pressAnyKey(Ui& ui);
// Clears the screen, writes the page in the normal colours, then pressAnyKey.
void showPage(Ui& ui, std::span<const PageLine> lines);

// upperCased of a character or a text comes with the code page (cp437.hpp), for the cores' names
// too. The key upper-cased in the same way; an extended key gives '\0'.
char upperCased(Key key) noexcept;
// The yes answer: "Y" or "YES" once upper-cased.
bool isYes(std::string_view answer);

}  // namespace kit
