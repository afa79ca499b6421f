#!/usr/bin/env bash
# Statements built to be slow, each as large as a statement may be (1 MiB) and one byte beyond it:
# benefits import answers every one within 2 s under an address-space limit of 128 MiB, and says
# what it made of it. (Without the bounds, 80,000 attributes on one element took 9 s and 1.3
# million never finished.) The limit is left out under AddressSanitizer, which reserves terabytes.
# usage: statement_bounds_e2e.sh PATH_TO_BENEFITS
set -euo pipefail
benefits=$(realpath "${1:?path to benefits}")
here=$(dirname "$(realpath "$0")")
. "$here/lib.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/statement-bounds-e2e.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

limit=()
# (Not `ldd | grep -q`: under pipefail the early exit of grep can fail the pipe and hide the match.)
if ! grep -qa __asan_init "$benefits"; then
  command -v prlimit >/dev/null || e2e_fail "prlimit (util-linux) is missing"
  limit=(prlimit --as=$((128 << 20)))
fi

size=$((1 << 20))
row='<Earnings startYear="1990" endYear="1990"><FicaEarnings>5</FicaEarnings></Earnings>'
record="<EarningsRecord>$row</EarningsRecord>"

# fill FILE OPENING CLOSING FORMAT: the opening, then FORMAT printed with 0, 1, ... (in hex) as
# often as fits beside the closing into 1 MiB.
fill() {
  local file=$1 opening=$2 closing=$3 format=$4
  awk -v size="$size" -v opening="$opening" -v closing="$closing" -v format="$format" 'BEGIN {
    printf "%s", opening
    used = length(opening) + length(closing)
    for (i = 0;; ++i) {
      item = sprintf(format, i)
      if (used + length(item) > size) break
      printf "%s", item
      used += length(item)
    }
    printf "%s", closing
  }' >"$file"
}

fill attributes.xml '<s><EarningsRecord><Earnings startYear="1990" endYear="1990"' \
  '><FicaEarnings>5</FicaEarnings></Earnings></EarningsRecord></s>' ' a%x=""'
fill names.xml '<s>' "$record</s>" '<n%x/>'
fill attribute_names.xml '<s>' "$record</s>" '<n a%x=""/>'
fill rows.xml '<s><EarningsRecord>' '</EarningsRecord></s>' "$row"
fill nesting.xml '' '' '<a>'
fill limit.xml "<s>$record" '</s>' ' '
cp limit.xml beyond.xml
printf ' ' >>beyond.xml
[ "$(stat -c %s limit.xml)" -eq "$size" ] || e2e_fail "limit.xml is not 1 MiB"

# answer FILE STATUS TEXT: the import of FILE ends within 2 s with STATUS, and says TEXT.
answer() {
  local file=$1 status=$2 text=$3 start end got=0
  start=$(date +%s%N)
  "${limit[@]}" timeout 10 "$benefits" import "$file" --last-name Hostile --replace >out.txt 2>&1 || got=$?
  end=$(date +%s%N)
  [ "$got" -eq "$status" ] || e2e_fail "$file: status $got instead of $status: $(head -c 300 out.txt)"
  grep -qF "$text" out.txt || e2e_fail "$file: no \"$text\" in: $(head -c 300 out.txt)"
  [ $((end - start)) -le 2000000000 ] || e2e_fail "$file: answered after $(((end - start) / 1000000)) ms"
  echo "$file: $(((end - start) / 1000000)) ms: $(head -n 1 out.txt)"
}

answer attributes.xml 0 "Wrote HOSTILE.WAG"
answer names.xml 0 "Wrote HOSTILE.WAG"
answer attribute_names.xml 0 "Wrote HOSTILE.WAG"
answer rows.xml 1 "the year 1990 comes twice"
answer nesting.xml 1 "nested more than 256 deep"
answer limit.xml 0 "Wrote HOSTILE.WAG"
answer beyond.xml 1 "beyond.xml: the file is larger than 1 MiB"

# Under address-space limits around what a statement of 110,000 element names needs, every failed
# allocation is the message "out of memory" with status 1 (never "terminate called", status 134),
# and the folder holds nothing but the statement and what an import that succeeded wrote.
if [ ${#limit[@]} -gt 0 ]; then
  awk -v row="$row" 'BEGIN { printf "<s>"; for (i = 0; i < 110000; ++i) printf "<n%x/>", i
    printf "<EarningsRecord>%s</EarningsRecord></s>", row }' >many_names.xml
  mkdir tight
  failed=0
  for as in $(seq 11000000 500000 22000000); do
    got=0
    (cd tight && prlimit --as="$as" timeout 10 "$benefits" import ../many_names.xml --last-name Tight --replace \
      >../out.txt 2>&1) || got=$?
    case $got in
      0) ;;
      1) grep -q "out of memory" out.txt || e2e_fail "--as=$as: status 1: $(head -c 300 out.txt)"
         failed=$((failed + 1)) ;;
      *) e2e_fail "--as=$as: status $got: $(head -c 300 out.txt)" ;;
    esac
    left=$(ls -A tight | grep -v -x -e TIGHT.WAG -e TIGHT.BAK || true)
    [ -z "$left" ] || e2e_fail "--as=$as: left behind: $left"
  done
  [ "$failed" -gt 0 ] || e2e_fail "no address-space limit made the import run out of memory"
  echo "many_names.xml: out of memory said under $failed limits"
fi
