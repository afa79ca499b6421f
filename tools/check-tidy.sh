#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over the project's sources with the build's
# compile_commands.json. Any diagnostic fails, and so does clang-tidy itself failing: a tool that
# cannot run has checked nothing.
set -euo pipefail
clang_tidy=${1:-clang-tidy}
build=${2:?build directory}
cd "$(dirname "$0")/.."
mapfile -t files < <(find . \( -path './build*' -o -path ./.git -o -path ./tests -o -path ./fuzz -o -path ./bench \) -prune \
                       -o -name '*.cpp' -print | sort)
[ "${#files[@]}" -gt 0 ] || { echo "tidy: no sources found" >&2; exit 1; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 4 "$clang_tidy" -p "$build" --quiet >"$log" 2>&1 || status=$?
if grep -E ': (warning|error):' "$log"; then
  exit 1
fi
if [ "$status" -ne 0 ]; then
  cat "$log" >&2
  echo "tidy: $clang_tidy failed (status $status)" >&2
  exit 1
fi
echo "tidy: ${#files[@]} files clean"
