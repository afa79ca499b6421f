#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over the project's sources with the build's
# compile_commands.json; any diagnostic fails.
set -euo pipefail
clang_tidy=${1:-clang-tidy}
build=${2:?build directory}
cd "$(dirname "$0")/.."
mapfile -t files < <(find numbers screen benefits annuity -name '*.cpp' | sort)
out=$(printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 4 "$clang_tidy" -p "$build" --quiet 2>/dev/null || true)
if grep -E ': (warning|error):' <<<"$out"; then
  exit 1
fi
echo "tidy: ${#files[@]} files clean"
