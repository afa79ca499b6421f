#!/usr/bin/env bash
# The README's examples, run as they are written there: each indented block whose lines are
# commands of the two programs, from a fresh copy of what a clone holds (build/benefits,
# build/annuity, examples/), in a directory of its own, so that a block reads as a reader
# following it from the clone would run it. Every command ends with status 0 and prints something;
# a line that starts the screens (no command word) needs a terminal and is only counted.
# Usage: readme_examples_e2e.sh PATH_TO_BENEFITS PATH_TO_ANNUITY SOURCE_DIR
set -euo pipefail
benefits=$(realpath "${1:?path to benefits}")
annuity=$(realpath "${2:?path to annuity}")
source=$(realpath "${3:?the source folder, with README.md and examples/}")

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/readme-examples-e2e.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The blocks: lines indented by four blanks after a blank line, up to the next line that is not.
# Each block is written to its own file, the indentation removed.
blocks=0
in_block=0
previous_blank=1
while IFS= read -r line || [ -n "$line" ]; do
  if [[ $line == "    "* ]] && { [ "$in_block" = 1 ] || [ "$previous_blank" = 1 ]; }; then
    if [ "$in_block" = 0 ]; then
      blocks=$((blocks + 1))
      in_block=1
    fi
    printf '%s\n' "${line:4}" >>"$work/block$blocks"
  elif [ -n "$line" ]; then
    in_block=0
  fi
  [ -z "$line" ] && previous_blank=1 || previous_blank=0
done <"$source/README.md"
[ "$blocks" -gt 0 ] || fail "no example block in README.md"

commands=0
screens=0
for ((b = 1; b <= blocks; b++)); do
  # A command's continued lines joined, as the shell joins them.
  mapfile -t lines < <(sed -e ':a' -e '/\\$/N; s/\\\n//; ta' "$work/block$b")
  first=${lines[0]%% *}
  case $first in
    build/benefits | build/annuity | benefits | annuity) ;;
    *) continue ;;  # ./run, cmake, the layout: no example of the programs
  esac
  dir="$work/run$b"
  mkdir -p "$dir/build"
  cp "$benefits" "$dir/build/benefits"
  cp "$annuity" "$dir/build/annuity"
  cp -r "$source/examples" "$dir/examples"
  for line in "${lines[@]}"; do
    read -r -a words <<<"${line%%#*}"
    [ "${#words[@]}" -gt 0 ] || continue  # a comment continuing the line above
    case ${words[0]} in
      build/benefits | build/annuity | benefits | annuity) ;;
      *) fail "block $b: a line that is no command of the programs: $line" ;;
    esac
    case ${words[1]:-} in
      import | report | couple | payments | solve | history) ;;
      *)
        screens=$((screens + 1))
        continue
        ;;
    esac
    status=0
    out=$(cd "$dir" && PATH="$dir/build:/usr/bin:/bin" LC_ALL=C.UTF-8 bash -c "$line" 2>"$dir/err") || status=$?
    [ "$status" = 0 ] || fail "block $b: status $status: $line: $(cat "$dir/err")"
    [ -n "$out" ] || fail "block $b: nothing printed: $line"
    commands=$((commands + 1))
  done
done
[ "$commands" -gt 0 ] || fail "no command found in the README's examples"
echo "README examples: $commands commands ran, $screens starts of the screens left to a terminal" >&2
