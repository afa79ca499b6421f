#!/usr/bin/env bash
# The commands beside the screens, typed at a shell in a real terminal (tmux, 80x25) by an ordinary
# user in a folder of their own: benefits import and report, annuity solve as text and as CSV,
# annuity history's chart, and a start of benefits without arguments, which still opens the title
# screen.
# usage: commands_e2e.sh PATH_TO_BENEFITS PATH_TO_ANNUITY FIXTURE_DIR
set -euo pipefail
benefits=$(realpath "${1:?path to benefits}")
annuity=$(realpath "${2:?path to annuity}")
fixtures=$(realpath "${3:?folder of the fixture statements}")
here=$(dirname "$(realpath "$0")")
. "$here/lib.sh"
e2e_require_tmux
e2e_init

# A folder the user may write; as root the shell runs as nobody. The programs are run from copies in
# it, since that user may not be able to enter the build tree (a checkout under /root, or in a
# folder of mode 700).
chmod 711 "$E2E_DIR"
work="$E2E_DIR/work"
mkdir -p "$work/bin"
cp "$benefits" "$annuity" "$work/bin/"
cp "$fixtures/statement.xml" "$work/"
chmod 0755 "$work/bin" "$work/bin/benefits" "$work/bin/annuity"
chmod 0777 "$work"
chmod 0644 "$work/statement.xml"
as_user=()
user=$(id -un)
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null 2>&1; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  user=nobody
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

run import "benefits import statement.xml"
e2e_wait_for sh "import:0"
e2e_wait_for sh "Wrote ABERNETH.WAG: 5 years of earnings, 1979 to 1991, and 1 year"
e2e_wait_for sh "Not yet posted: 2025."
e2e_wait_for sh "Born in 1961: enter this year of birth on the PERSONAL DATA screen"
[ "$(stat -c %U "$work/ABERNETH.WAG")" = "$user" ] ||
  e2e_fail "the wage file does not belong to the user who imported it"

run again "benefits import statement.xml"
e2e_wait_for sh "again:1"
e2e_wait_for sh "ABERNETH.WAG already exists"

run report "benefits report --last-name Abernethy --first-name Rosalind --born 1961 --year 2026 --rate 3 --data-year 1992 | sed -n 5,15p"
e2e_wait_for sh "report:0"
e2e_wait_for sh "Prepared for ROSALIND ABERNETHY"
e2e_wait_for sh 'Social Security Monthly Benefit Payment for insured = $ 835'
e2e_wait_for sh "The annual inflation rate since 1992 was 3 per cent / year."

run solve "annuity solve --balance 500000 --interest 9 --inflation 5 --retire 65 --life 85 | head -4"
e2e_wait_for sh "solve:0"
e2e_wait_for sh 'You may withdraw $ 3028 per month over a period of  20 years.'
e2e_wait_for sh "      65                43364                 3028               507019"

run csv "annuity solve --balance 500000 --interest 9 --inflation 5 --retire 65 --life 85 --csv | sed -n '1p;\$p' | tr '\\r' R"
e2e_wait_for sh "csv:0"
e2e_wait_for sh "age,interest,monthly_withdrawal,year_end_balanceR"
e2e_wait_for sh "84,3799,7653,98R"

run refused "annuity solve --balance 500000 --interest 5 --inflation 5 --retire 65 --life 85"
e2e_wait_for sh "refused:1"
e2e_wait_for sh "annuity solve: Your Interest Rate must be greater than your Inflation Rate."

# history's chart as the terminal shows it: each of its rows one row of the pane (none wraps), the
# bars in block glyphs under the UTF-8 locale and in ASCII under C.
run history "annuity history --balance 1000000 --retire 65 --life 95 | head -22"
e2e_wait_for sh "history:0"
for row in $(seq 6 17); do e2e_wait_row sh "$row" '^ *([0-9,]+ )?│[ █▄─]*$'; done
e2e_wait_for sh "█"
e2e_wait_row sh 18 '^ +0 └[─┬]+$'
e2e_wait_row sh 19 '^ +1880 +1900 +1920 +1940 +1960 +1980 *$'
e2e_wait_row sh 20 '^ +▲[▲ ]*$'
e2e_wait_row sh 21 '^ +1[89][0-9][0-9] [0-9],[0-9]{3}\.[0-9]{2}( |$)'
e2e_wait_row sh 22 '^ ▲ worst starts  ── tested, '
e2e_wait_row sh 23 '^history:0$'
run ascii "LC_ALL=C annuity history --balance 1000000 --retire 65 --life 95 | head -22"
e2e_wait_for sh "ascii:0"
for row in $(seq 6 17); do e2e_wait_row sh "$row" '^ *([0-9,]+ )?\|[ #-]*$'; done
e2e_wait_row sh 18 '^ +0 \+[-+]+$'
e2e_wait_row sh 22 '^ \^ worst starts  -- tested, '

run version "benefits --version; annuity --version"
e2e_wait_for sh "version:0"
e2e_wait_for sh "benefits 1"
e2e_wait_for sh "annuity 1"

# Without arguments the interactive program starts as before.
e2e_type sh "clear; benefits; echo interactive:\$?"
e2e_keys sh Enter
e2e_wait_for sh "Would you like to review the General Instructions? (Y/N)"
echo "commands: ok"
