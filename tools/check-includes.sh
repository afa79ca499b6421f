#!/usr/bin/env bash
# Fails when a C++ file of the libraries or programs (not of the tests or benchmarks, whose own
# helpers sit beside them) includes a header of the project by any path but its own from the source
# root (#include "benefits/core/records/records.hpp"): a path relative to the including file
# ("../../kit/key.hpp", "./key.hpp", "key.hpp") would let a layer reach past the check of
# cmake/layers.cmake, which sees only the headers a layer may use.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(find . \( -path './build*' -o -path ./.git -o -path ./tests -o -path ./bench \) -prune -o \
                       \( -name '*.cpp' -o -name '*.hpp' \) -print | sort)
status=0
for file in "${files[@]}"; do
  while IFS= read -r found; do
    line=${found%%:*}
    path=${found#*:}
    path=${path#*\"}
    path=${path%%\"*}
    case /$path/ in
      */./* | */../*) ;;
      *) [ -f "$path" ] && continue ;;
    esac
    echo "${file#./}:$line: #include \"$path\" does not name a header from the source root" >&2
    status=1
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done
[ "$status" -eq 0 ] && echo "includes: ${#files[@]} files name their headers from the source root"
exit "$status"
