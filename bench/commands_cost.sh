#!/usr/bin/env bash
# The commands beside the screens, timed from the shell: each run is a whole process start, read,
# computation, write and exit. Prints the mean wall time of one run over many.
# usage: bench/commands_cost.sh BUILD_DIR [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:?build directory}")
runs=${2:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/tests/commands/fixtures/statement.xml" "$work/"
cd "$work"
# The sample couple's two wage files, for couple.
"$build/benefits" import "$root/examples/daniel-statement.xml" >/dev/null
"$build/benefits" import "$root/examples/margaret-statement.xml" --wages HOLLOWAY-M.WAG >/dev/null

last_ns=0  # the mean of the last measure, in nanoseconds
measure() {  # label, command...
  local label=$1 start end i
  shift
  "$@" >/dev/null  # once before timing, so that the files are in the page cache
  start=$(date +%s%N)
  for ((i = 0; i < runs; ++i)); do "$@" >/dev/null; done
  end=$(date +%s%N)
  last_ns=$(((end - start) / runs))
  awk -v t=$((end - start)) -v n="$runs" -v l="$label" 'BEGIN { printf "%-44s %8.3f ms per run (%d runs)\n", l, t / n / 1e6, n }'
}
ratio() {  # label, nanoseconds, nanoseconds
  awk -v l="$1" -v a="$2" -v b="$3" 'BEGIN { printf "%-44s %8.2f x\n", l, a / b }'
}

measure "benefits import statement.xml --replace" "$build/benefits" import statement.xml --replace
measure "benefits report (text)" "$build/benefits" report --last-name Abernethy --first-name Rosalind \
  --born 1961 --year 2026 --rate 3
measure "benefits report --json" "$build/benefits" report --last-name Abernethy --first-name Rosalind \
  --born 1961 --year 2026 --rate 3 --json
measure "benefits report --data-year 2026 (text)" "$build/benefits" report --last-name Abernethy \
  --first-name Rosalind --born 1961 --year 2026 --data-year 2026
measure "benefits report --data-year 2026 --json" "$build/benefits" report --last-name Abernethy \
  --first-name Rosalind --born 1961 --year 2026 --data-year 2026 --json
# payments --json writes every month to 2050; it and report --json are set against the least a
# process costs, /bin/true.
measure "/bin/true" /bin/true
true_ns=$last_ns
measure "benefits report --data-year 2026 --json (insured)" "$build/benefits" report --last-name Abernethy \
  --first-name Rosalind --born 1961-07-04 --year 2026 --data-year 2026 --future-earnings 60000 --json
ratio "  report --json / /bin/true" "$last_ns" "$true_ns"
measure "benefits payments --json (to 2050)" "$build/benefits" payments --last-name Abernethy \
  --born 1961-07-04 --start 2026-03 --future-earnings 60000 --work-until 2027-06 --json
ratio "  payments --json / /bin/true" "$last_ns" "$true_ns"
measure "annuity solve (sample data)" "$build/annuity" solve --balance 500000 --interest 9 --inflation 5 \
  --retire 65 --life 85
measure "annuity solve --csv (sample data)" "$build/annuity" solve --balance 500000 --interest 9 \
  --inflation 5 --retire 65 --life 85 --csv
# history over every start year of 30 years (123 of them), against solve for the same fund and
# ages at about the history's average return and inflation.
measure "annuity solve (1,000,000, ages 65 to 95)" "$build/annuity" solve --balance 1000000 --interest 7.73 \
  --inflation 2.11 --retire 65 --life 95
solve_ns=$last_ns
measure "annuity history (30 years, text)" "$build/annuity" history --balance 1000000 --retire 65 --life 95
ratio "  history text / solve" "$last_ns" "$solve_ns"
history_ns=$last_ns
# What a retiree asks of the same years: an indexed income and a pension, a success share, fixed
# withdrawals; to stay within three times the plain history.
measure "annuity history (incomes, success, fixed)" "$build/annuity" history --balance 1000000 \
  --retire 65 --life 95 --income 2500@67 --pension 800@70 --success 95 --fixed
ratio "  incomes, success, fixed / plain" "$last_ns" "$history_ns"
measure "annuity history (30 years, --json)" "$build/annuity" history --balance 1000000 --retire 65 --life 95 \
  --json
ratio "  history --json / solve" "$last_ns" "$solve_ns"
# couple's expected values: the best pair over every pair of starting months (87 x 97 for the
# sample couple as of January 2026; 97 x 97 as of 2024, and with work after the starts, which
# figures the earnings test again for the pairs it reaches), set against one person's report --json;
# the aim is within 20 times it, and under 2 s for any input.
measure "benefits report --json (Daniel, 2026)" "$build/benefits" report --last-name Holloway \
  --first-name Daniel --born 1963-03-18 --year 2026 --future-earnings last --json
report_ns=$last_ns
couple_runs=$runs
runs=$(((runs + 9) / 10))
measure "benefits couple --sex --json" "$build/benefits" couple --last-name Holloway --born 1963-03-18 \
  --spouse-wages HOLLOWAY-M.WAG --spouse-born 1965-11-02 --future-earnings last \
  --spouse-future-earnings last --sex male,female --json
ratio "  couple --sex --json / report --json" "$last_ns" "$report_ns"
measure "benefits couple --sex (as of 2024, work)" "$build/benefits" couple --last-name Holloway \
  --born 1963-03-18 --spouse-wages HOLLOWAY-M.WAG --spouse-born 1965-11-02 --future-earnings last \
  --spouse-future-earnings last --work-until 2029-06 --spouse-work-until 2031-01 --sex male,female \
  --as-of 2024-01 --json
ratio "  with work / report --json" "$last_ns" "$report_ns"
runs=$couple_runs
