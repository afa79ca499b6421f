#!/usr/bin/env bash
# Guards against two faults a screen comparison cannot see: a bar move that redraws far more than
# its two rows, and a wait at the menu that spins or ticks instead of blocking. A move takes about
# 100 bytes and a blocked wait no CPU at all, so the bounds leave room; still, waking every
# millisecond (about 15 ms of CPU a second here) fails. bench/measure.sh gives the exact figures.
# usage: cost_e2e.sh TERMINAL_COST KITDEMO
set -u
. "$(dirname "$0")/lib.sh"
out=$(timeout 60 "$1" "$2" xterm-256color 1) || e2e_fail "the measurement failed: $out"
echo "$out"
max=$(sed -n 's/^bytes per bar move: min [0-9]*, max \([0-9]*\),.*/\1/p' <<<"$out")
cpu=$(sed -n 's/^CPU while waiting 1 s at the menu: \([0-9.]*\) ms$/\1/p' <<<"$out")
if [ -z "$max" ] || [ -z "$cpu" ]; then e2e_fail "no figures in the output"; fi
[ "$max" -le 200 ] || e2e_fail "a bar move sent $max bytes (more than 200)"
awk -v ms="$cpu" 'BEGIN { exit !(ms < 5) }' || e2e_fail "waiting 1 s at the menu used $cpu ms of CPU"
grep -q '^exit status after Ctrl-C: 130$' <<<"$out" || e2e_fail "Ctrl-C did not end the program with 130"
