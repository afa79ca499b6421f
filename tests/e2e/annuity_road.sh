#!/usr/bin/env bash
# The road of one typical use of annuity in a real terminal: start, CALCULATE on the sample data,
# SHOW CASH FLOW, EXIT TO DOS. Usage: annuity_road.sh PATH_TO_ANNUITY
set -euo pipefail
program=$(realpath "${1:?path to the annuity program}")
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }

work=$(mktemp -d)
socket="annuity-road-$$"
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

tmux -L "$socket" -f /dev/null new-session -d -s road -x 80 -y 25 \
  "env LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=xterm-256color '$program'; echo \$? > '$work/status'; sleep 30"

screen_now() { tmux -L "$socket" capture-pane -p -t road; }

# Waits until the screen shows the text (a fixed string), or fails after 10 seconds.
wait_for() {
  local text=$1 i
  for ((i = 0; i < 200; i++)); do
    if screen_now | grep -qF -- "$text"; then return 0; fi
    sleep 0.05
  done
  echo "FAILED: the screen never showed: $text" >&2
  echo "----- screen -----" >&2
  screen_now >&2
  exit 1
}

expect_line() {  # the screen must hold this exact line
  if ! screen_now | grep -qxF -- "$1"; then
    echo "FAILED: no line: $1" >&2
    screen_now >&2
    exit 1
  fi
}

keys() { tmux -L "$socket" send-keys -t road "$@"; }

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
for ((i = 0; i < 200; i++)); do
  [ -s "$work/status" ] && break
  sleep 0.05
done
status=$(cat "$work/status" 2>/dev/null || echo none)
if [ "$status" != 0 ]; then
  echo "FAILED: the program ended with status $status" >&2
  exit 1
fi
wait_for "Thank you for using the ANVELLO."
echo "annuity road: passed"
