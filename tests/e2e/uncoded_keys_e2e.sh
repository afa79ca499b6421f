#!/usr/bin/env bash
# A key whose character code page 437 cannot show (the euro sign, an emoji) is still a key: it ends
# a timed pause and a "Press any key to continue" of a real program.
# usage: uncoded_keys_e2e.sh ANNUITY
set -u
. "$(dirname "$0")/lib.sh"
e2e_require_tmux
e2e_init
annuity=$1
ms() { echo $(($(date +%s%N) / 1000000)); }

e2e_start k 80 25 xterm-256color "$annuity"
# The title's 3-second pause, ended by a euro sign well before its time; the key stays unread, so
# the "Press any key to continue" under the chart takes it at once.
e2e_wait_for k "Produced by"
start=$(ms)
e2e_type k "€"
e2e_wait_for k "GENERAL INSTRUCTIONS" 5
took=$(($(ms) - start))
[ "$took" -lt 1500 ] || e2e_fail "the euro sign did not end the pause (it went on after ${took} ms)"
e2e_wait_for k "Press any key to continue"
e2e_type k "ł"
e2e_wait_for k "EXIT TO DOS" 3
# INSTRUCTIONS: its first page waits for any key, the second offers the animation.
e2e_keys k Down Down Down Down Enter
e2e_wait_for k "Press any key to continue" 3
e2e_type k "€"
e2e_wait_for k "To continue, merely press ENTER." 3
e2e_type k "Y"
e2e_keys k Enter
# The animation's 5-second pause, ended by an emoji with a skin tone: one key, not two.
e2e_wait_for k "Inflation Free Growth" 5
start=$(ms)
e2e_type k "👍🏽"
e2e_wait_row k 13 '^. \$' 5
took=$(($(ms) - start))
[ "$took" -lt 2500 ] || e2e_fail "the emoji did not end the pause (the axes came after ${took} ms)"
e2e_keys k C-c
[ "$(e2e_wait_exit k)" = 130 ] || e2e_fail "Ctrl-C did not end the program"
echo "uncoded keys: ok"
