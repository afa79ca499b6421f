#!/usr/bin/env bash
# What the commands print on standard output, when it cannot get there and when it is long: every
# command, --help and --version included, says why its output was lost (a full device, a closed
# standard output) and ends with status 1; a reader that closed its pipe hears nothing; and
# `annuity solve` writes its rows as it computes them, so a long period needs no more memory than a
# short one. No terminal needed.
# usage: commands_output_e2e.sh PATH_TO_BENEFITS PATH_TO_ANNUITY FIXTURE_DIR
set -uo pipefail
benefits=$(realpath "${1:?path to benefits}")
annuity=$(realpath "${2:?path to annuity}")
fixtures=$(realpath "${3:?folder of the fixture statements}")
here=$(dirname "$(realpath "$0")")
. "$here/lib.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/commands-output-e2e.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
"$benefits" import "$fixtures/statement.xml" >/dev/null || e2e_fail "the import for the report failed"

solve=(solve --balance 500000 --interest 9 --inflation 5 --retire 65 --life 85)
report=(report --last-name Abernethy --first-name Rosalind --born 1961 --year 2026 --rate 3)
# who | command line (words split on blanks)
cases=$(
  cat <<CASES
benefits|$benefits --help
benefits|$benefits --version
annuity|$annuity --help
annuity|$annuity --version
benefits import|$benefits import --help
benefits report|$benefits report --help
annuity solve|$annuity solve --help
benefits import|$benefits import $fixtures/statement.xml --last-name Out --replace
benefits report|$benefits ${report[*]}
benefits report|$benefits ${report[*]} --json
annuity solve|$annuity ${solve[*]}
annuity solve|$annuity ${solve[*]} --csv
annuity solve|$annuity ${solve[*]} --json
CASES
)
while IFS='|' read -r who line; do
  read -ra command <<<"$line"
  for where in full closed; do
    if [ "$where" = full ]; then
      "${command[@]}" >/dev/full 2>"$work/err"
      status=$?
      reason="No space left on device"
    else
      "${command[@]}" >&- 2>"$work/err"
      status=$?
      reason="Bad file descriptor"
    fi
    [ "$status" = 1 ] || e2e_fail "$line >$where: status $status, expected 1"
    said=$(cat "$work/err")
    [ "$said" = "$who: write error: $reason" ] || e2e_fail "$line >$where: said \"$said\""
  done
  # A reader that has gone: killed by SIGPIPE as usual, or with SIGPIPE ignored status 1; silent
  # either way.
  for pipe in default ignored; do
    if [ "$pipe" = default ]; then
      { sleep 0.2; "${command[@]}" 2>"$work/err"; } | true
    else
      (trap '' PIPE; { sleep 0.2; "${command[@]}" 2>"$work/err"; echo $? >"$work/status"; } | true)
      [ "$(cat "$work/status")" = 1 ] || e2e_fail "$line | (gone, SIGPIPE ignored): status $(cat "$work/status")"
    fi
    [ -s "$work/err" ] && e2e_fail "$line | (gone, SIGPIPE $pipe): said \"$(cat "$work/err")\""
  done
done <<<"$cases"

# A long period: 300,000 rows in each form, under a limit of address space that the rows would
# exceed many times over if they were gathered first. The sanitizers' shadow memory needs more
# address space than any such limit allows, so a sanitized build shows only that the rows arrive.
# (The rates let the search end in 27 passes; closer ones it would refuse as too long a search.)
limit=
grep -q __asan_init "$annuity" || limit=65536
long=(solve --balance 500000 --interest 0.003 --inflation 0.001 --retire 65 --life 300065)
for form in "" --csv --json; do
  # shellcheck disable=SC2086
  (if [ -n "$limit" ]; then ulimit -v "$limit"; fi; exec "$annuity" "${long[@]}" $form) >"$work/rows" 2>"$work/err"
  status=$?
  [ "$status" = 0 ] || e2e_fail "solve --life 300065 $form: status $status: $(cat "$work/err")"
  [ "$(grep -cE '^ *(\{"age":)?300064[ ,]' "$work/rows")" = 1 ] ||
    e2e_fail "solve --life 300065 $form: the last row (age 300064) is not there once"
done
echo "commands output: ok"
