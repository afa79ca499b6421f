#include "menu.hpp"

#include <algorithm>

namespace screen {
namespace {

// One blank, the item, then blanks through column leftColumn + maxLen: every bar covers the same
// cells whatever the length of its item, and nothing else on the row is touched.
void paintBar(Ui& ui, const MenuDefinition& menu, int item, int maxLen) {
  ui.locate(menu.topRow - 1 + item, menu.leftColumn - 1, true);
  ui.write(" ");
  ui.write(menu.items[static_cast<std::size_t>(item)]);
  ui.advanceTo(menu.leftColumn + maxLen + 1);
}

void highlight(Ui& ui, const MenuDefinition& menu, int item, int maxLen) {
  ui.colour(menu.background, menu.foreground);
  paintBar(ui, menu, item, maxLen);
  ui.colour(menu.foreground, menu.background);
}

}  // namespace

int runMenu(Ui& ui, MenuDefinition& menu) {
  ui.keyLabelsOff();
  menu.itemCount = std::clamp(menu.itemCount, 1, MAX_MENU_ITEMS);
  if (menu.topRow < 3 || menu.topRow + menu.itemCount - 1 > 24) menu.topRow = 3;
  if (menu.leftColumn < 2) menu.leftColumn = 2;

  ui.colour(menu.foreground, menu.background);
  ui.locate(menu.topRow - 2, menu.leftColumn);
  ui.write(menu.title);

  int maxLen = 0;
  for (int i = 1; i <= menu.itemCount; ++i) {
    ui.locate(menu.topRow - 1 + i, menu.leftColumn, true);
    const std::string& item = menu.items[static_cast<std::size_t>(i)];
    ui.write(item);
    maxLen = std::max(maxLen, static_cast<int>(item.size()));
  }

  menu.selection = 1;
  highlight(ui, menu, menu.selection, maxLen);

  for (;;) {
    const Key key = ui.waitForKey();
    if (!key.extended()) {
      if (key.ch == KEY_ENTER) break;
      continue;  // letters (H and P among them), digits, Escape, Tab: ignored
    }
    if (key.code == EXT_DOWN) {
      paintBar(ui, menu, menu.selection, maxLen);
      menu.selection = menu.selection == menu.itemCount ? 1 : menu.selection + 1;
      highlight(ui, menu, menu.selection, maxLen);
    } else if (key.code == EXT_UP) {
      paintBar(ui, menu, menu.selection, maxLen);
      menu.selection = menu.selection == 1 ? menu.itemCount : menu.selection - 1;
      highlight(ui, menu, menu.selection, maxLen);
    }
  }
  return menu.selection;
}

}  // namespace screen
