#!/usr/bin/env bash
# benefits couple typed at a shell in a real terminal (tmux, 80x25) by an ordinary user: two
# statements imported, then the couple's text read as it stands at 80 columns, its help, and a
# refusal of one wage file for both.
# usage: couple_e2e.sh PATH_TO_BENEFITS FIXTURE_DIR
set -euo pipefail
benefits=$(realpath "${1:?path to benefits}")
fixtures=$(realpath "${2:?folder of the fixture statements}")
here=$(dirname "$(realpath "$0")")
. "$here/lib.sh"
e2e_require_tmux
e2e_init

chmod 711 "$E2E_DIR"
work="$E2E_DIR/work"
mkdir -p "$work/bin"
cp "$benefits" "$work/bin/"
# ROSALIND ABERNETHY, born 1961-07-04: five years of earnings, too few credits to be insured.
cp "$fixtures/statement.xml" "$work/"
# HAROLD QUILLFEATHER, born 1960-06-15: above the taxable maximum every year 1982-2025.
{
  echo '<?xml version="1.0" encoding="UTF-8"?>'
  echo '<osss:OnlineSocialSecurityStatementData xmlns:osss="http://ssa.gov/osss/schemas/2.0">'
  echo '<osss:UserInformation><osss:Name>HAROLD QUILLFEATHER</osss:Name>'
  echo '<osss:DateOfBirth>1960-06-15</osss:DateOfBirth></osss:UserInformation><osss:EarningsRecord>'
  for y in $(seq 1982 2025); do
    echo "<osss:Earnings startYear=\"$y\" endYear=\"$y\"><osss:FicaEarnings>999999</osss:FicaEarnings></osss:Earnings>"
  done
  echo '</osss:EarningsRecord></osss:OnlineSocialSecurityStatementData>'
} >"$work/harold.xml"
chmod 0755 "$work/bin" "$work/bin/benefits"
chmod 0777 "$work"
chmod 0644 "$work/statement.xml" "$work/harold.xml"
as_user=()
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null 2>&1; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
e2e_start sh 80 25 xterm-256color "${as_user[@]}" env HOME="$work" PS1='$ ' \
  PATH="$work/bin:/usr/bin:/bin" bash --norc --noprofile -i
e2e_wait_for sh '$'

run() {  # types a command line at the prompt, then waits for its end mark
  local mark=$1 line=$2
  e2e_type sh "clear; cd '$work'; $line; echo $mark:\$?"
  e2e_keys sh Enter
  e2e_wait_for sh "$mark:"
}

run imports "benefits import statement.xml >/dev/null && benefits import harold.xml >/dev/null"
e2e_wait_for sh "imports:0"

run help "benefits couple --help | sed -n 3p; benefits --help | grep '^  couple'"
e2e_wait_for sh "help:0"
e2e_wait_for sh "a married couple's spousal and survivor benefits, 81 pairs of ages."
e2e_wait_for sh "  couple    a married couple's spousal and survivor benefits, 81 pairs of ages"

couple="benefits couple --last-name Quillfeather --first-name Harold --born 1960-06-15 \
--spouse-last-name Abernethy --spouse-first-name Rosalind --spouse-born 1961-07-04 --year 2026"
# The own records as they stand on the screen: the report's PIA with 2022-2025's published
# increases (8.7, 3.2, 2.5 and 2.8 %, each down to the dime) is $4,020.70.
run records "$couple 2>/dev/null | sed -n 6,18p"
e2e_wait_for sh "records:0"
e2e_wait_for sh "HAROLD QUILLFEATHER, born 1960-06-15"
e2e_wait_for sh "  PIA \$3,401.70, \$4,020.70 with the increases to date; normal age 67"
e2e_wait_for sh "ROSALIND ABERNETHY, born 1961-07-04"
e2e_wait_for sh "  no retirement benefit of their own, the spousal part only."
[ "$(e2e_capture sh | awk 'length($0) > 80' | wc -l)" -eq 0 ] || e2e_fail "a line wider than 80 columns"

# Each at the normal age (his June 2027, hers July 2028), at the rate 0: his $4,020 and half his
# $4,020.70 for her, $2,010.
run grid "$couple 2>&1 >/dev/null; $couple 2>/dev/null | awk '\$1 == 67 { print \"at 67, 67:\", \$7; exit }'"
e2e_wait_for sh "grid:0"
e2e_wait_for sh "benefits couple: note: ROSALIND ABERNETHY is not insured"
e2e_wait_for sh "at 67, 67: 6,030"

run same "benefits couple --wages QUILLFEA.WAG --born 1960 --spouse-wages ./QUILLFEA.WAG --spouse-born 1962"
e2e_wait_for sh "same:1"
e2e_wait_for sh "QUILLFEA.WAG and ./QUILLFEA.WAG are one wage file"
echo "couple: ok"
