#pragma once
// The highlight-bar menu engine shared by every menu of both programs. A menu is a list of items,
// each carrying the value that running the menu returns when it is chosen.

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/ui.hpp"

namespace kit {

inline constexpr int MAX_MENU_ITEMS = 22;

template <class Choice>
struct Menu {
  std::string title;  // leading blanks are part of the text
  int leftColumn = 2;
  int topRow = 3;
  int foreground = LIGHT_GREY;
  int background = BLACK;
  std::vector<std::pair<Choice, std::string>> items;
};

// Where a menu lands on the screen: a menu that would not fit starts at row 3, and none starts left
// of column 2.
struct MenuPlace {
  int leftColumn;
  int topRow;
};
MenuPlace menuPlace(int leftColumn, int topRow, int itemCount) noexcept;
// The number of bars a menu of `items` shows: at least one, at most MAX_MENU_ITEMS.
int menuBarCount(std::size_t items) noexcept;

// Shows the title and the bars and moves the bar with Up and Down until Enter; every run starts
// on the first bar. Bars past the end of `items` are blank. Returns the chosen bar, from 1.
int runMenuBars(Ui& ui, std::string_view title, MenuPlace place, int foreground, int background,
                std::span<const std::string_view> items);

// Runs the menu and returns the value of the chosen item. A menu without items shows one blank
// bar and returns Choice{}.
template <class Choice>
Choice runMenu(Ui& ui, const Menu<Choice>& menu) {
  std::vector<std::string_view> texts;
  texts.reserve(menu.items.size());
  for (const auto& item : menu.items)
    texts.emplace_back(item.second);
  const int count = menuBarCount(texts.size());
  const int chosen = runMenuBars(ui, menu.title, menuPlace(menu.leftColumn, menu.topRow, count),
                                 menu.foreground, menu.background, texts);
  const auto index = static_cast<std::size_t>(chosen - 1);
  return index < menu.items.size() ? menu.items[index].first : Choice{};
}

}  // namespace kit
