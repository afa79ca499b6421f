/*
 * Draws a column of bars and moves one highlight among them until Enter. runMenuBars writes the
 * title and items, measuring the longest, then answers each Up or Down by repainting the old bar
 * plainly and the new one through highlight. paintBar uses whatever colours are current, so
 * highlight must put the menu's own pair back.
 */
#include "kit/menu.hpp"

#include <algorithm>

namespace kit {
namespace {

struct Bars {
  MenuPlace place;
  int foreground;
  int background;
  std::span<const std::string_view> items;
  // Stays 0 until runMenuBars has written every item; paintBar needs the final value.
  int maxLen;

  [[nodiscard]] std::string_view text(int bar) const {
    const auto index = static_cast<std::size_t>(bar - 1);
    return index < items.size() ? items[index] : std::string_view{};
  }
};

// One blank, the item, then blanks through column leftColumn + maxLen: every bar covers the same
// cells whatever the length of its item, and nothing else on the row is touched.
void paintBar(Ui& ui, const Bars& bars, int bar) {
  // With leftColumn 10 and maxLen 5, the blank goes to column 9 and the bar runs through column
  // 15.
  ui.locate(bars.place.topRow - 1 + bar, bars.place.leftColumn - 1, true);
  ui.write(" ");
  ui.write(bars.text(bar));
  ui.advanceTo(bars.place.leftColumn + bars.maxLen + 1);
}

void highlight(Ui& ui, const Bars& bars, int bar) {
  ui.colour(bars.background, bars.foreground);
  paintBar(ui, bars, bar);
  ui.colour(bars.foreground, bars.background);
}

}  // namespace

int runMenuBars(Ui& ui, std::string_view title, MenuPlace place, int foreground, int background,
                std::span<const std::string_view> items) {
  const int count = menuBarCount(items.size());
  Bars bars{place, foreground, background, items, 0};

  ui.colour(foreground, background);
  // Two rows above the first bar, hence menuPlace's smallest topRow of 3.
  ui.locate(place.topRow - 2, place.leftColumn);
  ui.write(title);

  for (int bar = 1; bar <= count; ++bar) {
    ui.locate(place.topRow - 1 + bar, place.leftColumn, true);
    const std::string_view text = bars.text(bar);
    ui.write(text);
    bars.maxLen = std::max(bars.maxLen, static_cast<int>(text.size()));
  }

  int selection = 1;
  highlight(ui, bars, selection);

  for (;;) {
    const Key key = ui.waitForKey();
    if (!key.extended()) {
      if (key.ch == KEY_ENTER) break;
      continue;  // letters (H and P among them), digits, Escape, Tab: ignored
    }
    if (key.code == EXT_DOWN) {
      paintBar(ui, bars, selection);
      // Wraps from the last bar to the first; a single bar stays selected.
      selection = selection == count ? 1 : selection + 1;
      highlight(ui, bars, selection);
    } else if (key.code == EXT_UP) {
      paintBar(ui, bars, selection);
      selection = selection == 1 ? count : selection - 1;
      highlight(ui, bars, selection);
    }
  }
  return selection;
}

MenuPlace menuPlace(int leftColumn, int topRow, int itemCount) noexcept {
  // 22 items from row 3 end on row 24; from row 4 they would reach row 25, so the menu moves up to
  // 3.
  if (topRow < 3 || topRow + itemCount - 1 > 24) topRow = 3;
  if (leftColumn < 2) leftColumn = 2;
  return {leftColumn, topRow};
}

int menuBarCount(std::size_t items) noexcept {
  return static_cast<int>(std::clamp<std::size_t>(items, 1, MAX_MENU_ITEMS));
}

}  // namespace kit
