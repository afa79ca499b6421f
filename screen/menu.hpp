#pragma once
// The highlight-bar menu engine shared by every menu of both programs.

#include <array>
#include <string>

#include "ui.hpp"

namespace screen {

inline constexpr int MAX_MENU_ITEMS = 22;

struct MenuDefinition {
  std::string title;  // leading blanks are part of the text and of the dispatch key
  int background = BLACK;
  int foreground = LIGHT_GREY;
  int leftColumn = 2;
  int topRow = 3;
  int itemCount = 1;
  std::array<std::string, MAX_MENU_ITEMS + 1> items{};  // items[1] .. items[itemCount]
  int selection = 1;
};

// Shows the menu and moves the bar with Up and Down until Enter; returns the chosen item (also
// left in `selection`). May correct `topRow` and `leftColumn` in the record.
int runMenu(Ui& ui, MenuDefinition& menu);

}  // namespace screen
