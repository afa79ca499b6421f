#!/usr/bin/env bash
# The road of one typical use of annuity in a real terminal: start, CALCULATE on the sample data,
# SHOW CASH FLOW, EXIT TO DOS. Usage: annuity_road.sh PATH_TO_ANNUITY
set -euo pipefail
program=$(realpath "${1:?path to the annuity program}")
here=$(dirname "$(realpath "$0")")
. "$here/lib.sh"
e2e_require_tmux
e2e_init
cd "$E2E_DIR"
e2e_start road 80 25 xterm-256color "$program"

wait_for() { e2e_wait_for road "$1" 10; }
expect_line() {  # the screen must hold this exact line
  if ! e2e_capture road | grep -qxF -- "$1"; then
    e2e_dump road
    e2e_fail "no line: $1"
  fi
}
keys() { e2e_keys road "$@"; }

wait_for "ANVELLO"
wait_for "Press any key to continue"  # the chart, after its 3-second pause
expect_line "        A SHAREWARE program                        RETIREMENT AGE"
keys Space
wait_for "GENERAL INSTRUCTIONS"
keys Space
wait_for "EXIT TO DOS"

keys Down Enter  # CALCULATE
wait_for "Your INPUT DATA is:"
wait_for "You may withdraw \$ 3028 per month over a period of  20 years."
expect_line "  500000         9              5              65               85"
expect_line "                 3028                                0"
expect_line "This amount will be increased by your inflation rate of  5 percent per year"
keys Enter
wait_for "EXIT TO DOS"

keys Down Down Enter  # SHOW CASH FLOW
wait_for "ANNUAL CASH FLOW FOR YOUR RETIREMENT ACCOUNT"
expect_line " 65  43364     3028        507019       80   26896     6296        287971"
expect_line " 69  44777     3681        520215       84   3799      7653        98"
expect_line " 79  30766     5996        336633"
keys Enter
wait_for "EXIT TO DOS"

keys Up Enter  # the bar wraps from item 1 to EXIT TO DOS
wait_for "You have now been returned to the DOS command level."
status=$(e2e_wait_exit road 10)
[ "$status" = 0 ] || e2e_fail "the program ended with status $status"
wait_for "Thank you for using the ANVELLO."
echo "annuity road: passed"
