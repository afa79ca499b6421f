#!/usr/bin/env bash
# Keys as terminals send them: arrows in the application cursor form, a lone Escape told from the
# start of a sequence, keys that must not move the bar, and a key that ends a pause and stays unread.
# usage: keys_e2e.sh KITDEMO
set -u
. "$(dirname "$0")/lib.sh"
e2e_require_tmux
e2e_init
demo=$1
bar() { echo "\[30(m.\[|;)47m $1"; }

# Switched to application cursor mode before the program starts, the terminal sends ESC O B for
# Down (the mode stays: the program does not reset it).
e2e_start k 80 25 xterm-256color bash -c 'printf "\033[?1h"; exec "$0"' "$demo"
e2e_wait_row k 8 "$(bar 'ENTER A NUMBER')" 10 -e
e2e_keys k Down
e2e_wait_row k 9 "$(bar 'PAUSE FIVE SECONDS')" 5 -e
# Escape, letters that share the arrow codes, function and editing keys: the bar stays. Ctrl-S is
# a key like the others, not flow control that would freeze the screen from here on.
e2e_keys k Escape H P F1 F10 Left Right Home End PageUp PageDown IC DC Tab Space C-s
sleep 0.5
e2e_wait_row k 9 "$(bar 'PAUSE FIVE SECONDS')" 5 -e
e2e_keys k Enter
e2e_wait_for k "Pausing 5 seconds"
# A lone Escape ends the pause as the Escape key (code 27) well before the 5 s are over.
start=$SECONDS
e2e_keys k Escape
e2e_wait_for k "The pause ended by key 27." 3
[ $((SECONDS - start)) -le 2 ] || e2e_fail "Escape took too long to arrive"
e2e_keys k Enter
e2e_wait_for k "KIT DEMONSTRATION MENU"
e2e_keys k Down Enter
e2e_wait_for k "Pausing 5 seconds"
e2e_keys k Down
e2e_wait_for k "The pause ended by extended key 80." 3
e2e_keys k Enter
e2e_wait_row k 8 "$(bar 'ENTER A NUMBER')" 5 -e

# Backspace (sent as DEL) edits the answer.
e2e_keys k Enter
e2e_wait_for k "Type a number:"
e2e_type k "129"
e2e_keys k BSpace BSpace
e2e_type k "5"
e2e_keys k Enter
e2e_wait_for k "You typed 15"
e2e_keys k C-c
status=$(e2e_wait_exit k)
[ "$status" = 130 ] || e2e_fail "exit status $status after Ctrl-C, expected 130"
echo "keys: ok"
