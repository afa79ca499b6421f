#!/usr/bin/env bash
# One cell of the terminal matrix: a program started from a shell under one TERM and one locale,
# its first menu or chart, and its exit screen after the shell prompt is back.
#   matrix_e2e.sh PROGRAM(benefits|annuity) EXECUTABLE TERM LOCALE
# TERM "gnu-screen" runs the shell inside GNU screen (TERM=screen there), which has no alternate
# screen. Checks that the frame (or the chart's shade) comes out as its Unicode glyph in a UTF-8
# locale and as a line-drawing or ASCII stand-in otherwise, that the menu bar is visible, that no
# colour sequence beyond what the terminal type declares is sent, and that the exit screen stays
# exactly as it was drawn (glyphs and colours, black across whole rows) with the prompt on the row
# where the program left its cursor. Prints one summary line for the record.
set -euo pipefail
program=$1 exe=$(realpath "$2") term=$3 locale=$4
. "$(dirname "$0")/../e2e/lib.sh"
e2e_require_tmux
in_screen=
if [ "$term" = gnu-screen ]; then
  command -v screen >/dev/null 2>&1 || { echo "GNU screen is not installed: skipped" >&2; exit 77; }
  term=screen
  in_screen=1
fi
infocmp "$term" >/dev/null 2>&1 || { echo "no terminfo entry for $term: skipped" >&2; exit 77; }
E2E_LOCALE=$locale
e2e_init
cd "$E2E_DIR"

s=m
if [ -n "$in_screen" ]; then
  e2e_start_screen_shell $s 80 25 xterm-256color 'startup_message off' 'term screen' 'altscreen off' 'vbell off'
else
  e2e_start_shell $s 80 25 "$term"
fi
e2e_wait_for $s 'PROMPT$' 10
e2e_tmux $s pipe-pane -t $s -o "cat >>'$E2E_DIR/bytes'"
e2e_type $s "$exe"
e2e_keys $s Enter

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
# Inside GNU screen the pane gets what screen makes of the program's output for the outer terminal.
sent_colors=$colors
[ -z "$in_screen" ] || sent_colors=$(tput -Txterm-256color colors)
params=$(grep -aoE $'\e\\[[0-9;]*m' "$E2E_DIR/bytes" | tr -d '\033[m' | tr ';' '\n' | sort -un | tr '\n' ' ')
for p in $params; do
  case $p in
    3[0-7] | 4[0-7]) [ "$sent_colors" -ge 8 ] || e2e_fail "$term: colour SGR $p sent to a terminal without colours" ;;
    9[0-7] | 10[0-7]) [ "$sent_colors" -ge 16 ] || e2e_fail "$term: bright colour SGR $p sent to a $colors-colour terminal" ;;
    38 | 48) [ "$sent_colors" -ge 256 ] || e2e_fail "$term: extended colour SGR $p sent to a $colors-colour terminal" ;;
  esac
done
glyph=$(grep -oE '╔|\+' <<<"$frame" | head -1 || true)
[ -n "$glyph" ] || glyph='line-drawing l'
shade=''
if [ "$program" = annuity ]; then
  shade=$(grep -oE '▒|#' <<<"$glyph_row" | head -1 || true)
  shade=" shade='${shade:-line-drawing a}'"
fi

# The exit screen: captured during its last pause, then again once the program has ended and the
# prompt is back. Rows above the closing line must be the same cells, colours included.
if [ "$program" = benefits ]; then
  e2e_keys $s Up Enter
  top=6 closing=19 prompt=21
else
  e2e_keys $s Up Enter
  top=3 closing=15 prompt=16
fi
esc=$'\e' so=$'\x0e'
lead="^($esc\\[[0-9;]*m)*$so?"  # colours, then the shift into line drawing
e2e_wait_row $s 17 "$lead(╚|\\+|m)" 10 -e
e2e_wait_row $s $top "$lead(╔|\\+|l)" 2 -e
e2e_capture $s -e >"$E2E_DIR/seen"
e2e_wait_row $s $prompt '^PROMPT\$' 10
e2e_capture $s -e >"$E2E_DIR/left"
for ((r = 1; r < closing; r++)); do
  [ "$(sed -n "${r}p" "$E2E_DIR/seen")" = "$(sed -n "${r}p" "$E2E_DIR/left")" ] ||
    e2e_fail "$term/$locale: exit screen row $r changed after the end: $(sed -n "${r}p" "$E2E_DIR/left" | cat -v)"
done
e2e_wait_row $s $closing '^.{9}You have now been returned to the DOS command level\.' 1
if [ "$program" = benefits ]; then
  e2e_wait_row $s 8 '^.{12}Thank you for using the QUIRVALE\.' 1
  [ -z "$(e2e_row $s 20 | tr -d ' ')" ] || e2e_fail "$term/$locale: row 20 is not empty"
else
  e2e_wait_row $s 8 '^.{9}Thank you for using the ANVELLO\.' 1
  e2e_wait_row $s 17 '(╝|\+|j)$' 1
fi
cursor="$(e2e_tmux $s display-message -p -t $s '#{cursor_y} #{cursor_x}')"
[ "$cursor" = "$((prompt - 1)) 8" ] || e2e_fail "$term/$locale: the cursor is at $cursor after the prompt"
# The whole width of every row above the prompt is the programs' black, not the terminal's own
# background: with a mark at the right edge of each row, every cell before it shows.
if [ "$colors" -ge 8 ]; then
  e2e_type $s 'for r in {1..25}; do printf "\e[$r;80H|"; done; printf "\e[24;1H"'
  e2e_keys $s Enter
  e2e_wait_row $s 1 '\|$' 5
  for ((r = 1; r < prompt; r++)); do
    row=$(e2e_row $s $r -e)
    body=${row%|*}
    grep -q '40m' <<<"$body" || e2e_fail "$term/$locale: row $r is not black: $(cat -v <<<"$row")"
    if grep -qE $'\e\\[([0-9;]*;)?49m' <<<"${body%$'\e'*}"; then
      e2e_fail "$term/$locale: row $r has cells in the terminal's own background: $(cat -v <<<"$row")"
    fi
  done
fi
echo "MATRIX $program TERM=$3 LANG=$locale colours=$colors frame='$glyph'$shade bar=$bar_style sgr=[${params% }] exit-screen=kept ok"
