#!/usr/bin/env bash
# What a start sends before the title screen, read on a pseudo-terminal: the screen is emptied
# once, in the programs' black where the terminal has colours, and on the normal screen (the
# switch to the alternate screen that curses queues, and the way back, both come before it).
# Terminals that keep an erased screen in their scrollback (VTE, qterminal) would keep an empty
# page for each further erase, and one in the terminal's own colours shows white on a light
# profile. Where the terminal cannot erase in a colour (no bce: tmux, screen) curses empties the
# screen by writing blanks over it instead; such a paint is counted by its blank row 2.
# usage: startup_e2e.sh STARTUP_BYTES BENEFITS ANNUITY
set -uo pipefail
. "$(dirname "$0")/lib.sh"
tool=$(realpath "$1") benefits=$(realpath "$2") annuity=$(realpath "$3")
cd "$(mktemp -d "${TMPDIR:-/tmp}/startup.XXXXXX")" || e2e_fail "no scratch directory"
trap 'rm -rf "$PWD"' EXIT
esc=$'\e'

checked=0
for program in benefits:"$benefits":MERIDOX annuity:"$annuity":ANVELLO; do
  IFS=: read -r name exe title <<<"$program"
  for term in xterm-256color xterm tmux-256color screen linux vt100; do
    if ! infocmp "$term" >/dev/null 2>&1; then
      e2e_note "no terminfo entry for $term: not checked"
      continue
    fi
    what="$name under TERM=$term"
    bytes=$("$tool" "$exe" "$term" "$title" | tr -d '\0') || e2e_fail "$what: the title screen did not come"
    shown=$(cat -v <<<"$bytes" | head -c 600)
    erases=$(grep -oaE "$esc\\[[0-9]*J" <<<"$bytes" | wc -l)
    blank_row=$(printf '%80s' '')
    paints=$(grep -oaF "$esc[2;1H$blank_row" <<<"$bytes" | wc -l)
    [ $((erases + paints)) -eq 1 ] ||
      e2e_fail "$what: the screen is emptied $erases times by erasing and $paints times by painting, not once: $shown"
    [[ $bytes =~ $esc\[[0-9]*J|$blank_row ]]
    before=${bytes%%"${BASH_REMATCH[0]}"*}
    # A clear homes the cursor; a paint must start from the top left too, not from wherever the
    # way back from the alternate screen has put the cursor.
    [[ $before =~ $esc\[(1;1)?H$ ]] || e2e_fail "$what: the screen is not emptied from the top left: $shown"
    smcup=$(tput -T"$term" smcup 2>/dev/null) rmcup=$(tput -T"$term" rmcup 2>/dev/null)
    if [ -n "$smcup" ]; then
      [[ $before == *"$smcup"*"$rmcup"* ]] ||
        e2e_fail "$what: the screen is emptied before the way back from the alternate screen: $shown"
      after=${bytes#*"$rmcup"}
      [[ $after != *"$smcup"* ]] || e2e_fail "$what: the alternate screen is entered again: $shown"
    fi
    if [ "$(tput -T"$term" colors)" -ge 8 ]; then
      bg=$(e2e_background_after "$before")
      [ "$bg" = 0 ] || e2e_fail "$what: the screen is emptied on background $bg, not black: $shown"
    fi
    checked=$((checked + 1))
  done
done
[ $checked -gt 0 ] || { echo "no terminal type to check: skipped" >&2; exit 77; }
echo "start-up: $checked starts empty the screen once, in black"
