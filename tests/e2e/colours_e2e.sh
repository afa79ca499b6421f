#!/usr/bin/env bash
# The 16-colour palette on terminals of 256 and of 8 colours: bright colours as SGR 90-97/100-107
# where there are 16 or more, as bold text and as the dark background where there are 8; blinking.
# The rows are compared in tmux's -e form (only the changes of colour are written), shown by cat -v.
# usage: colours_e2e.sh KITDEMO
set -u
. "$(dirname "$0")/lib.sh"
e2e_require_tmux
e2e_init
demo=$1
cells=' 0 ^[[34m 1 ^[[32m 2 ^[[36m 3 ^[[31m 4 ^[[35m 5 ^[[33m 6 ^[[37m 7 '
bright16='^[[90m 8 ^[[94m 9 ^[[92m10 ^[[96m11 ^[[91m12 ^[[95m13 ^[[93m14 ^[[97m15'
bright8='^[[1m^[[30m 8 ^[[34m 9 ^[[32m10 ^[[36m11 ^[[31m12 ^[[35m13 ^[[33m14 ^[[37m15'

# TERM | row 4: text colours 0-15 on black | row 16: the same on light red (12)
while IFS='|' read -r term black lightRed; do
  s=${term//-/_}
  e2e_start "$s" 80 24 "$term" "$demo"
  e2e_wait_for "$s" "KIT DEMONSTRATION MENU"
  e2e_keys "$s" Down Down Enter
  e2e_wait_for "$s" "Press any key to continue"
  for row in 4 16; do
    expected=$([ $row = 4 ] && echo "$black" || echo "$lightRed")
    actual=$(e2e_row "$s" $row -e | cat -v)
    # The end of a row carries tmux's own resets, which say nothing about the program.
    [[ $actual == "$expected"* ]] || e2e_fail "$term row $row: $actual, expected $expected"
  done
  e2e_row "$s" 20 -e | grep -q $'\e\\[5m' || e2e_fail "$term: the blinking text does not blink"
  e2e_keys "$s" x C-c
  e2e_wait_exit "$s" >/dev/null
done <<CASES
xterm-256color|^[[30m$cells$bright16|^[[30m^[[101m$cells$bright16
tmux-256color|^[[30m$cells$bright16|^[[30m^[[101m$cells$bright16
xterm|^[[30m$cells$bright8|^[[30m^[[41m$cells$bright8
CASES
echo "colours: ok"
