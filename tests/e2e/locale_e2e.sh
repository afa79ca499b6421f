#!/usr/bin/env bash
# Without a UTF-8 locale the frame is drawn with the terminal's line-drawing set (or + - |),
# never as stray bytes; on a terminal without colours the bar is still visible (reverse video).
# usage: locale_e2e.sh KITDEMO
set -u
. "$(dirname "$0")/lib.sh"
e2e_require_tmux
e2e_init
demo=$1

# shellcheck disable=SC2034  # read by e2e_start
E2E_LOCALE=C
e2e_start c 80 24 xterm "$demo"
e2e_wait_for c "KIT DEMONSTRATION MENU"
# tmux keeps line-drawing characters as the letters that select them (l q k x m j, with SO
# before them in its -e form): corners, lines, and plain text beside them.
so=$'\x0e'
e2e_wait_row c 5 '^ {11}lq{47}k$'
e2e_wait_row c 5 "$so"'lq{47}k' 5 -e
e2e_wait_row c 9 '^ {11}x {7}PAUSE FIVE SECONDS {22}x$'
e2e_wait_row c 16 '^ {11}mq{47}j$'
e2e_keys c Down Down Enter
e2e_wait_for c "Press any key to continue"
# The shades as the checker board and the block as #, the arrows (not in xterm's line-drawing set)
# as ^ v > <, the single frame from the line-drawing set.
e2e_wait_row c 21 "m?Shades ${so}aaa.#  arrows \\^v><  single ${so}lqkxmj\$" 5 -e
if e2e_capture c | LC_ALL=C grep -q $'[\x80-\xff]'; then
  e2e_fail "bytes beyond ASCII on the screen in the C locale"
fi
e2e_keys c x C-c
[ "$(e2e_wait_exit c)" = 130 ] || e2e_fail "C locale: Ctrl-C did not end the program"

# vt100: no colours at all; the bar is reverse video.
# shellcheck disable=SC2034
E2E_LOCALE=C.UTF-8
e2e_start v 80 24 vt100 "$demo"
e2e_wait_for v "KIT DEMONSTRATION MENU"
e2e_wait_row v 8 '\[7m ENTER A NUMBER' 5 -e
e2e_keys v Down
e2e_wait_row v 9 '\[7m PAUSE FIVE SECONDS' 5 -e
# The exit screen stays as drawn, once, at the top, with the cursor below it.
e2e_keys v Up Up Enter
[ "$(e2e_wait_exit v)" = 0 ] || e2e_fail "vt100: the demo did not end normally"
e2e_check_sane_tty v
e2e_wait_row v 2 '^The kit demonstration has ended\.$'
e2e_wait_row v 4 '^Goodbye\.$'
[ "$(e2e_capture v | grep -c .)" = 3 ] || e2e_fail "vt100: more than the exit screen is left"
[ "$(e2e_tmux v display-message -p -t v '#{cursor_y}')" = 4 ] || e2e_fail "vt100: the cursor is not below the exit screen"
echo "locale: ok"
