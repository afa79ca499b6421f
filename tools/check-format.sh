#!/usr/bin/env bash
# Fails when a C++ file of the project differs from what clang-format makes of it.
set -euo pipefail
clang_format=${1:-clang-format}
cd "$(dirname "$0")/.."
mapfile -t files < <(find . \( -path './build*' -o -path ./.git \) -prune -o \( -name '*.cpp' -o -name '*.hpp' \) -print |
                       sort)
"$clang_format" --dry-run --Werror "${files[@]}"
echo "format: ${#files[@]} files clean"
