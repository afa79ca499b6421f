#!/usr/bin/env bash
# The screens of benefits cost no more memory than annuity's beyond 512 KiB: the two share the kit,
# and what benefits alone holds at its MAIN MENU is its own data, not a library of its commands
# (libxml2 with ICU once took it from 4.6 to 5.9 MiB). bench/measure.sh gives the exact figures.
# usage: resident_memory_e2e.sh PROGRAM_COST BENEFITS ANNUITY
set -u
. "$(dirname "$0")/lib.sh"
cost=$(realpath "$1")
benefits=$(realpath "$2")
annuity=$(realpath "$3")
work=$(mktemp -d "${TMPDIR:-/tmp}/resident-e2e.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work" || e2e_fail "no folder to run in"

at_menu() {  # the VmRSS in kB at the MAIN MENU in program_cost's output
  sed -n 's/^MAIN MENU: .*resident memory VmRSS \([0-9]*\) kB$/\1/p'
}
# Past the title screen ("n": no instructions).
out=$(timeout 60 "$cost" "$benefits" xterm-256color "Produced by" "MAIN MENU" n "MAIN MENU") ||
  e2e_fail "benefits was not measured: $out"
echo "$out"
mine=$(at_menu <<<"$out")
# Past the title text, the chart and the general instructions.
out=$(timeout 60 "$cost" "$annuity" xterm-256color "Produced by" - "" "Press any key" \
  - " " "GENERAL INSTRUCTIONS" "MAIN MENU" " " "MAIN MENU") || e2e_fail "annuity was not measured: $out"
echo "$out"
theirs=$(at_menu <<<"$out")
if [ -z "$mine" ] || [ -z "$theirs" ]; then e2e_fail "no figures in the output"; fi
echo "at the MAIN MENU: benefits $mine kB, annuity $theirs kB"
[ $((mine - theirs)) -le 512 ] || e2e_fail "benefits holds $((mine - theirs)) kB more than annuity (more than 512)"
