#!/usr/bin/env bash
# One cell of the terminal matrix: a program's first menu or chart under one TERM and one locale.
#   matrix_e2e.sh PROGRAM(benefits|annuity) EXECUTABLE TERM LOCALE
# Checks that the frame (or the chart's shade) comes out as its Unicode glyph in a UTF-8 locale and
# as a line-drawing or ASCII stand-in otherwise, that the menu bar is visible, and that no colour
# sequence beyond what the terminal type declares is sent. Prints one summary line for the record.
set -euo pipefail
program=$1 exe=$(realpath "$2") term=$3 locale=$4
. "$(dirname "$0")/../e2e/lib.sh"
e2e_require_tmux
infocmp "$term" >/dev/null 2>&1 || { echo "no terminfo entry for $term: skipped" >&2; exit 77; }
E2E_LOCALE=$locale
e2e_init
cd "$E2E_DIR"

s=m
e2e_start $s 80 25 "$term" "$exe"
e2e_tmux $s pipe-pane -t $s -o "cat >>'$E2E_DIR/bytes'"

if [ "$program" = benefits ]; then
  e2e_wait_for $s "(Y/N)" 10
  e2e_keys $s n
  e2e_wait_for $s "MAIN MENU" 10
  frame_row=7 bar_row=10 bar_text="Enter / Change PERSONAL DATA"
  glyph_row=$(e2e_row $s $frame_row)
  e2e_wait_row $s $bar_row "$bar_text" 5
else
  e2e_wait_for $s "Press any key to continue" 15
  glyph_row=$(e2e_row $s 22)
  glyph_sgr=$(e2e_row $s 22 -e)
  e2e_keys $s Enter
  e2e_wait_for $s "GENERAL INSTRUCTIONS" 5
  e2e_keys $s Enter
  e2e_wait_for $s "MAIN MENU" 5
  frame_row=6 bar_row=10 bar_text="ENTER DATA"
fi
frame=$(e2e_row $s $frame_row)
frame_sgr=$(e2e_row $s $frame_row -e)
bar=$(e2e_row $s $bar_row -e)

# Glyphs: the double corner (frame) and the medium shade (chart) in UTF-8; elsewhere a stand-in
# that is neither a replacement character nor a raw high byte.
first_glyph() { sed -E 's/^ *//' <<<"$1" | cut -c1-3 | head -c 4; }
if [ "$locale" = C.UTF-8 ]; then
  grep -q '╔' <<<"$frame" || e2e_fail "$term/$locale: no double frame corner on row $frame_row: $frame"
  if [ "$program" = annuity ]; then
    grep -q '▒' <<<"$glyph_row" || e2e_fail "$term/$locale: no shade in the chart: $glyph_row"
  fi
else
  grep -q '╔' <<<"$frame" && e2e_fail "$term/$locale: a UTF-8 glyph was sent in a non-UTF-8 locale"
  # tmux keeps line-drawing cells as the letters of the DEC special set, shown after SO or ESC ( 0.
  grep -qF $'\x0el' <<<"$frame_sgr" || grep -qF $'\e(0l' <<<"$frame_sgr" || grep -qF '+' <<<"$frame" ||
    e2e_fail "$term/$locale: frame corner has no stand-in: $(cat -v <<<"$frame_sgr")"
  if [ "$program" = annuity ]; then
    grep -qE $'\x0ea|\e\\(0a' <<<"$glyph_sgr" || grep -qF '#' <<<"$glyph_row" ||
      e2e_fail "$term/$locale: the chart's shade has no stand-in: $(cat -v <<<"$glyph_sgr")"
  fi
  if grep -q $'\xef\xbf\xbd' <<<"$frame$glyph_row"; then e2e_fail "$term/$locale: replacement characters"; fi
fi

# The bar: reverse video or a light background on the chosen item.
if ! grep -qE $'\e\\[([0-9;]*;)?(7|47|100|107)(;[0-9;]*)?m' <<<"$bar"; then
  e2e_note "row $bar_row: $(cat -v <<<"$bar")"
  e2e_fail "$term/$locale: the menu bar is not visible"
fi
bar_style=reverse
grep -qE $'\e\\[([0-9;]*;)?47(;[0-9;]*)?m' <<<"$bar" && bar_style=colours

# What was sent: every SGR parameter must be one the terminal type has.
sleep 0.3
colors=$(tput -T"$term" colors 2>/dev/null || echo -1)
params=$(grep -aoE $'\e\\[[0-9;]*m' "$E2E_DIR/bytes" | tr -d '\033[m' | tr ';' '\n' | sort -un | tr '\n' ' ')
for p in $params; do
  case $p in
    3[0-7] | 4[0-7]) [ "$colors" -ge 8 ] || e2e_fail "$term: colour SGR $p sent to a terminal without colours" ;;
    9[0-7] | 10[0-7]) [ "$colors" -ge 16 ] || e2e_fail "$term: bright colour SGR $p sent to a $colors-colour terminal" ;;
    38 | 48) [ "$colors" -ge 256 ] || e2e_fail "$term: extended colour SGR $p sent to a $colors-colour terminal" ;;
  esac
done
glyph=$(grep -oE '╔|\+' <<<"$frame" | head -1 || true)
[ -n "$glyph" ] || glyph='line-drawing l'
shade=''
if [ "$program" = annuity ]; then
  shade=$(grep -oE '▒|#' <<<"$glyph_row" | head -1 || true)
  shade=" shade='${shade:-line-drawing a}'"
fi
echo "MATRIX $program TERM=$term LANG=$locale colours=$colors frame='$glyph'$shade bar=$bar_style sgr=[${params% }] ok"
e2e_keys $s C-c
e2e_wait_exit $s 5 >/dev/null
