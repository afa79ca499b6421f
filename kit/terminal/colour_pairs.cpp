#include "kit/terminal/colour_pairs.hpp"

#include "kit/terminal/curses.hpp"
#include "kit/terminal/terminfo.hpp"

namespace kit::terminal {

// Pair 0 cannot be redefined by init_pair, so it is made the programs' normal pair (light grey on
// black) with assume_default_colors, and the slot that pair would have had holds black on black
// instead. That fits the 8-colour table into the 64 pairs that xterm, screen and tmux describe.
int pairIndex(int fg, int bg, int count) noexcept {
  const int raw = fg * count + bg;
  const int normal = 7 * count;
  if (raw == normal) return 0;
  if (raw == 0) return normal;
  return raw;
}

Colours startColours() noexcept {
  Colours colours;
  if (has_colors() && start_color() == OK) {
    if (COLORS >= 16 && COLOR_PAIRS >= 256) {
      colours = {ColourMode::Sixteen, 16};
    } else if (COLORS >= 8 && COLOR_PAIRS >= 64) {
      colours = {ColourMode::Eight, 8};
    }
  }
  if (colours.count == 0) {
    // Without colours, reverse video (or standout) still marks the bar.
    colours.mode = hasCapability("rev") || hasCapability("smso") ? ColourMode::Mono : ColourMode::Plain;
    return colours;
  }
  const int n = colours.count;
  // Pair 0 painted explicitly (not as the terminal's own default colours, which may be dark on
  // white): the screens were drawn for a black background.
  assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  for (int fg = 0; fg < n; ++fg) {
    for (int bg = 0; bg < n; ++bg) {
      const int p = pairIndex(fg, bg, n);
      if (p != 0) init_pair(static_cast<short>(p), static_cast<short>(fg), static_cast<short>(bg));
    }
  }
  return colours;
}

}  // namespace kit::terminal
