#!/usr/bin/env bash
# Prints the figures of the kit's benchmarks: what one bar move of a main-menu-like menu costs in
# bytes sent to the terminal, the CPU used while the menu waits 3 s, for several terminal types
# (and for the benefit program's main menu where it builds), and the time of one formatNumber call.
# usage: bench/measure.sh [BUILD_DIR]   (a build configured with -DRP_BENCH=ON; default build-bench)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRP_BENCH=ON -DRP_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target format_number_bench menu_app terminal_cost >/dev/null
for term in xterm-256color tmux-256color xterm vt100; do
  "$build/bench/terminal_cost" "$build/bench/menu_app" "$term"
  echo
done
# The benefit program's own main menu, past its title screen ("n": no instructions).
if cmake --build "$build" --target benefits >/dev/null 2>&1 && [ -x "$build/benefits" ]; then
  echo "benefits:"
  "$build/bench/terminal_cost" "$build/benefits" xterm-256color 3 n
  echo
fi
"$build/bench/format_number_bench" --benchmark_min_time=0.5
