#!/usr/bin/env bash
# Terminal sizes: below 80x24 a notice that names the size needed and a program that waits; back
# at 80x24 or more the screen drawn whole and the program going on where it was.
# usage: resize_e2e.sh KITDEMO
set -u
. "$(dirname "$0")/lib.sh"
e2e_require_tmux
e2e_init
demo=$1
bar() { echo "\[30(m.\[|;)47m $1"; }

e2e_start r 80 25 xterm-256color "$demo"
e2e_wait_row r 8 "$(bar 'ENTER A NUMBER')" 10 -e
e2e_keys r Down
e2e_wait_row r 9 "$(bar 'PAUSE FIVE SECONDS')" 5 -e

# Too narrow, then too short: the notice, and keys typed meanwhile do nothing.
for size in "79 25" "80 23" "40 12"; do
  # shellcheck disable=SC2086  # "COLS ROWS" split in two
  e2e_resize r $size
  e2e_wait_for r "80x24" 5
  e2e_capture r | grep -q "KIT DEMONSTRATION" && e2e_fail "the menu still shows at $size"
  e2e_keys r Down
done
e2e_resize r 80 24
e2e_wait_for r "KIT DEMONSTRATION MENU" 5
# Drawn whole: the frame, the hint below it, and the bar where it was.
e2e_wait_row r 5 '^ {11}╔═{47}╗$'
e2e_wait_row r 18 'Up and Down move the bar; Enter chooses\.'
e2e_wait_row r 9 "$(bar 'PAUSE FIVE SECONDS')" 5 -e
e2e_capture r | grep -q "80x24" && e2e_fail "the notice is still there"

# A pause waits while the terminal is too small, and once it is large again it starts over, so
# that what it shows can be read for its full time.
e2e_keys r Enter
e2e_wait_for r "Pausing 5 seconds"
e2e_resize r 60 20
e2e_wait_for r "80x24" 5
sleep 5.5
e2e_capture r | grep -q "The pause" && e2e_fail "the pause ended while the notice showed"
e2e_resize r 100 30
e2e_wait_for r "Pausing 5 seconds" 5
back=$SECONDS
sleep 3.5
e2e_capture r | grep -q "The pause" && e2e_fail "the pause did not start over once the screen showed again"
e2e_wait_for r "The pause ran its full time." 8
[ $((SECONDS - back)) -ge 4 ] || e2e_fail "the pause after the resize was shorter than its time"
# A larger terminal shows the screen at its top left.
e2e_wait_row r 3 '^Pausing 5 seconds; a key ends the pause early\.$'
e2e_keys r Enter
e2e_wait_row r 8 "$(bar 'ENTER A NUMBER')" 5 -e
e2e_keys r C-c
status=$(e2e_wait_exit r)
[ "$status" = 130 ] || e2e_fail "exit status $status, expected 130"

# Started in a terminal that is too small: the notice first, the menu once it is large enough.
e2e_start s 70 20 xterm-256color "$demo"
e2e_wait_for s "80x24"
e2e_wait_for s "(it has 70x20)."
e2e_resize s 80 24
e2e_wait_row s 8 "$(bar 'ENTER A NUMBER')" 5 -e
e2e_keys s C-c
e2e_wait_exit s >/dev/null
echo "resize: ok"
