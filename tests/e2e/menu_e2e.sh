#!/usr/bin/env bash
# The menu on a real terminal: the frame, the bar moving and wrapping, a choice, the number prompt
# with "Redo from start", a long run of output, and the exit screen left above the prompt.
# usage: menu_e2e.sh KITDEMO COLS ROWS TERM
set -u
. "$(dirname "$0")/lib.sh"
e2e_require_tmux
e2e_init
demo=$1 cols=$2 rows=$3 term=$4

# The bar is black on light grey: tmux writes it as SGR 30 and 47.
bar() { echo "\[30(m.\[|;)47m $1"; }

e2e_start m "$cols" "$rows" "$term" "$demo"
e2e_wait_for m "KIT DEMONSTRATION MENU"
e2e_wait_row m 5 '^ {11}╔═{47}╗$'
e2e_wait_row m 9 '^ {11}║ {7}PAUSE FIVE SECONDS {22}║$'
e2e_wait_row m 16 '^ {11}╚═{47}╝$'
e2e_wait_row m 8 "$(bar 'ENTER A NUMBER')" 5 -e

e2e_keys m Down Down
e2e_wait_row m 10 "$(bar 'SHOW THE COLOURS')" 5 -e
e2e_row m 8 -e | grep -qE "47m ENTER" && e2e_fail "the old bar was not removed"
e2e_keys m Up Up Up  # from item 3 over item 1 to the last item
e2e_wait_row m 13 "$(bar 'LEAVE THE DEMO')" 5 -e
e2e_keys m Down Enter
e2e_wait_for m "Type a number:"

e2e_type m "12abc"
e2e_keys m Enter
e2e_wait_row m 5 '^Redo from start$'
[ -z "$(e2e_row m 4)" ] || e2e_fail "the row before \"Redo from start\" is not empty"
e2e_wait_row m 6 '^Type a number: ?$'
e2e_type m "1234.5"
e2e_keys m Enter
e2e_wait_for m "You typed 1234.5"
e2e_keys m x
e2e_wait_for m "KIT DEMONSTRATION MENU"

# A long run of output with no wait ends with its last screen shown.
e2e_keys m Down Down Down Enter
e2e_wait_for m "The count is done." 30
e2e_wait_row m 22 '^Counting line  20000 ?$'
e2e_keys m Enter
e2e_wait_for m "KIT DEMONSTRATION MENU"

e2e_keys m Up Enter
status=$(e2e_wait_exit m)
[ "$status" = 0 ] || e2e_fail "exit status $status, expected 0"
e2e_check_sane_tty m
# The exit screen stays, with its colours, and whatever the shell writes next comes below it.
e2e_wait_row m 2 '^The kit demonstration has ended\.$'
# Yellow is bright brown: SGR 93 with 16 colours, bold 33 with 8.
case $(tput -T "$term" colors) in
  8) yellow='1m.\[33m' ;;
  *) yellow='93m' ;;
esac
e2e_wait_row m 3 "$yellow.\[44m Yellow on blue stays on the screen\." 5 -e
e2e_wait_row m 4 '^Goodbye\.$'
cursor=$(e2e_tmux m display-message -p -t m '#{cursor_y}')
[ "$cursor" = 4 ] || e2e_fail "the cursor is on row $((cursor + 1)), expected row 5 below the exit screen"
echo "menu on ${cols}x${rows} $term: ok"
