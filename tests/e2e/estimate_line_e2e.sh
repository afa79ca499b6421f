#!/usr/bin/env bash
# The "Today's estimate" line benefits import prints, pasted into a shell as it stands: for names
# that begin with "-", hold an apostrophe, or hold what a shell would run ($(...), backquotes), the
# report runs with status 0 on the file the import wrote, and nothing else is run. A statement's
# name whose names are parted by a tab gives its first name alone. A file given with --wages is the
# one the pasted line reads, whatever its name holds.
# Usage: estimate_line_e2e.sh PATH_TO_BENEFITS FIXTURE_DIR
set -euo pipefail
benefits=$(realpath "${1:?path to benefits}")
fixtures=$(realpath "${2:?folder of the fixture statements}")

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/estimate-line-e2e.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cp "$benefits" "$work/bin/benefits"
# A statement under another name: statement NAME (the name as XML text).
statement() {
  local name=${1//&/\\&}
  sed "s|<osss:Name>ROSALIND T ABERNETHY</osss:Name>|<osss:Name>$name</osss:Name>|" "$fixtures/statement.xml"
}

# Each case: the arguments after the statement (a --last-name), the name in the statement, and the
# first name the line must give.
cases=(
  "--last-name=--x|ROSALIND T ABERNETHY|ROSALIND"
  "--last-name|O'BRIEN|ROSALIND T ABERNETHY|ROSALIND"
  "--last-name|\$(touch PWNED)|ROSALIND T ABERNETHY|ROSALIND"
  "--last-name|\`touch PWNED\`|ROSALIND T ABERNETHY|ROSALIND"
  "--last-name=-O'B|ROSALIND T ABERNETHY|ROSALIND"
  "ANN --REPLACE|ANN"
  "-ANN O'NEIL|-ANN"
  "\`touch PWNED\` SMITH|\`TOUCH"
  "ANN&#9;LEE SMITH|ANN"
  "ANN&#10;LEE SMITH|ANN"
  "--wages|her file.WAG|ANN LEE|ANN"
  "--wages=-her.WAG|ANN LEE|ANN"
)
for i in "${!cases[@]}"; do
  IFS='|' read -r -a fields <<<"${cases[$i]}"
  first=${fields[-1]}
  name=${fields[-2]}
  args=("${fields[@]:0:${#fields[@]}-2}")
  dir="$work/case$i"
  mkdir "$dir"
  statement "$name" >"$dir/s.xml"
  out=$(cd "$dir" && LC_ALL=C.UTF-8 "$work/bin/benefits" import s.xml "${args[@]}") ||
    fail "${cases[$i]}: the import failed"
  line=$(printf '%s\n' "$out" | sed -n "s/^Today's estimate: //p")
  [ -n "$line" ] || fail "${cases[$i]}: no estimate line in: $out"
  case $line in
    *"--first-name $first "* | *"--first-name '$first' "* | *"--first-name=$first "* | *"--first-name '$first"*) ;;
    *) fail "${cases[$i]}: the first name is not $first: $line" ;;
  esac
  status=0
  report=$(cd "$dir" && LC_ALL=C.UTF-8 PATH="$work/bin:/usr/bin:/bin" bash -c "$line" 2>&1) || status=$?
  [ "$status" = 0 ] || fail "${cases[$i]}: pasted, status $status: $line: $report"
  [ -z "$(find "$work" -name PWNED)" ] || fail "${cases[$i]}: the pasted line ran a command: $line"
done
echo "estimate line: ok" >&2
