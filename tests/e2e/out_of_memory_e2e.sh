#!/usr/bin/env bash
# The commands under a limit on their address space (prlimit --as), at every limit from one too
# small for the program to be loaded up to one where it runs through, stepped 16 KiB at a time:
# each run either gives the whole output with status 0, or says "out of memory" with status 1 and
# prints nothing on standard output; never an abort (134) or a crash (139). No terminal needed.
# usage: out_of_memory_e2e.sh PATH_TO_BENEFITS PATH_TO_ANNUITY
set -uo pipefail
benefits=$(realpath "${1:?path to benefits}")
annuity=$(realpath "${2:?path to annuity}")
here=$(dirname "$(realpath "$0")")
. "$here/lib.sh"
command -v prlimit >/dev/null 2>&1 || { echo "prlimit is not installed: skipped" >&2; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/out-of-memory-e2e.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

# Two workers above the taxable maximum from 1982 to 2025, so that every figure of a couple is
# there to print.
statement() {  # NAME BORN
  echo '<?xml version="1.0" encoding="UTF-8"?>'
  echo '<osss:OnlineSocialSecurityStatementData xmlns:osss="http://ssa.gov/osss/schemas/2.0">'
  echo "<osss:UserInformation><osss:Name>$1</osss:Name>"
  echo "<osss:DateOfBirth>$2</osss:DateOfBirth></osss:UserInformation><osss:EarningsRecord>"
  for y in $(seq 1982 2025); do
    echo "<osss:Earnings startYear=\"$y\" endYear=\"$y\"><osss:FicaEarnings>999999</osss:FicaEarnings></osss:Earnings>"
  done
  echo '</osss:EarningsRecord></osss:OnlineSocialSecurityStatementData>'
}
statement "HAROLD QUILLFEATHER" 1960-06-15 >harold.xml
statement "MAUD PENNYWHISTLE" 1962-03-09 >maud.xml
"$benefits" import harold.xml >/dev/null && "$benefits" import maud.xml >/dev/null ||
  e2e_fail "the imports for the couple failed"

# who | command line (words split on blanks)
cases=$(
  cat <<CASES
benefits report|$benefits report --last-name Quillfeather --first-name Harold --born 1960-06-15 --year 2026 --data-year 2026 --rate 2.5 --json
benefits couple|$benefits couple --wages QUILLFEA.WAG --born 1960-06-15 --spouse-wages PENNYWHI.WAG --spouse-born 1962-03-09 --lives-to 85,90 --json
benefits import|$benefits import harold.xml --last-name Scratch --replace
annuity history|$annuity history --balance 500000 --retire 65 --life 95 --json
annuity solve|$annuity solve --balance 500000 --interest 9 --inflation 5 --retire 65 --life 85 --json
CASES
)

step=16  # KiB
while IFS='|' read -r who line; do
  read -ra words <<<"$line"
  # Twice, so that an import's output is that of a replacement, as in every run below.
  "${words[@]}" >/dev/null 2>&1 && "${words[@]}" >expected.out 2>/dev/null || e2e_fail "$who: fails without a limit"
  limit=2048 started=0 done=0 outOfMemory=0 through=0
  # Up to eight runs through in a row: beyond that the limit no longer matters.
  while [ "$through" -lt 8 ] && [ "$limit" -lt 131072 ]; do
    prlimit --as=$((limit * 1024)) "${words[@]}" >got.out 2>got.err
    status=$?
    case $status in
      127) # too small to load the program at all
        [ "$started" = 0 ] || e2e_fail "$who: status 127 at $limit KiB, after it had started at less: $(head -c 200 got.err)"
        through=0 ;;
      0)
        started=1 done=$((done + 1)) through=$((through + 1))
        cmp -s got.out expected.out || e2e_fail "$who: at $limit KiB status 0 with other output" ;;
      1)
        started=1 outOfMemory=$((outOfMemory + 1)) through=0
        grep -qx "${who%% *}\( ${who#* }\)\?: out of memory" got.err ||
          e2e_fail "$who: at $limit KiB status 1 with: $(head -c 200 got.err)"
        [ ! -s got.out ] || [ "${who#* }" = solve ] ||
          e2e_fail "$who: at $limit KiB out of memory after printing $(wc -c <got.out) bytes" ;;
      *) e2e_fail "$who: at $limit KiB status $status: $(head -c 200 got.err)" ;;
    esac
    # A save cut short by the failure leaves no temporary name behind.
    [ -z "$(find . -maxdepth 1 -name '.*' ! -name .)" ] || e2e_fail "$who: at $limit KiB a hidden file is left"
    limit=$((limit + step))
  done
  [ "$through" -ge 8 ] || e2e_fail "$who: never ran through up to $limit KiB"
  echo "$who: $outOfMemory limits said out of memory, $done ran through, up to $((limit - step)) KiB"
done <<<"$cases"
echo "out of memory: ok"
