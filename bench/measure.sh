#!/usr/bin/env bash
# Prints the benchmark figures:
#  - the two programs as a terminal sees them (xterm-256color, 80x25): the time from start to the
#    first screen, the bytes of one bar move of the MAIN MENU, for annuity the bytes of a whole
#    CALCULATE of the sample data (from the Enter on CALCULATE to "Press any key to continue"),
#    the resident memory at the MAIN MENU (and benefits' beside annuity's) and the peak;
#  - the kit's menu on several terminal types: bytes of a bar move, CPU while the menu waits 3 s;
#  - the commands benefits import, benefits report and annuity solve, whole runs from the shell;
#  - the time of formatNumber, of the benefit computation, of a couple's best pair of starts by
#    expected value and of the withdrawal search.
# usage: bench/measure.sh [BUILD_DIR]   (a build configured with -DRP_BENCH=ON; default build-bench)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-bench}")
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRP_BENCH=ON -DRP_TESTS=OFF >/dev/null
fi
cmake --build "$build" >/dev/null

echo "machine: $(nproc) cores, $(uname -m), $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo "build: $(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")"
echo

# The programs run in an empty folder of their own: benefits looks for wage files in the current one.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cost=$build/bench/program_cost
down=$'\e[B'
up=$'\e[A'
resident() {  # the resident memory at the MAIN MENU in program_cost's output
  sed -n 's/^MAIN MENU: .*resident memory VmRSS \([0-9]*\) kB$/\1/p'
}
if [ -x "$build/benefits" ]; then
  # Title screen, then "n" (no instructions) for the MAIN MENU.
  out=$(cd "$work" && "$cost" "$build/benefits" xterm-256color "Produced by" \
    "MAIN MENU" n "MAIN MENU" \
    "MAIN MENU bar move down" "$down" - \
    "MAIN MENU bar move up" "$up" -) || out="benefits: not measured"
  echo "$out"
  benefits_menu=$(resident <<<"$out")
  echo
  # The 2026 edition: its tables are one constant array, so its first screen comes as soon.
  (cd "$work" && PROGRAM_ARGUMENT=--data-year=2026 "$cost" "$build/benefits" xterm-256color "Produced by" \
    - n "MAIN MENU") || echo "benefits --data-year=2026: not measured"
  echo
fi
if [ -x "$build/annuity" ]; then
  # Title text, the chart after its 3-s pause, the general instructions, then the MAIN MENU with
  # the sample data; CALCULATE is its second item.
  out=$(cd "$work" && "$cost" "$build/annuity" xterm-256color "Produced by" \
    - "" "Press any key" \
    - " " "GENERAL INSTRUCTIONS" \
    "MAIN MENU" " " "MAIN MENU" \
    "MAIN MENU bar move down" "$down" - \
    "MAIN MENU bar move up" "$up" - \
    - "$down" - \
    "CALCULATE of the sample data" $'\r' "Press any key") || out="annuity: not measured"
  echo "$out"
  annuity_menu=$(resident <<<"$out")
  echo
fi
# The screens of both programs share the kit; what benefits loads beyond annuity shows here.
if [ -n "${benefits_menu:-}" ] && [ -n "${annuity_menu:-}" ]; then
  echo "resident memory at the MAIN MENU: benefits $benefits_menu kB, annuity $annuity_menu kB," \
    "difference $((benefits_menu - annuity_menu)) kB"
  echo
fi

for term in xterm-256color tmux-256color xterm vt100; do
  "$build/bench/terminal_cost" "$build/bench/menu_app" "$term"
  echo
done
# The benefit program's own main menu, past its title screen ("n": no instructions).
if [ -x "$build/benefits" ]; then
  echo "benefits:"
  (cd "$work" && "$build/bench/terminal_cost" "$build/benefits" xterm-256color 3 n)
  echo
fi

# The commands beside the screens, for comparison with the start to the first screen above.
if [ -x "$build/benefits" ] && [ -x "$build/annuity" ]; then
  "$root/bench/commands_cost.sh" "$build"
  echo
fi

for b in format_number_bench benefit_bench couple_expected_value_bench withdrawal_bench; do
  if [ -x "$build/bench/$b" ]; then
    "$build/bench/$b" --benchmark_min_time=0.5
    echo
  fi
done
