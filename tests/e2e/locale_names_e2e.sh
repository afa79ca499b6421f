#!/usr/bin/env bash
# Names typed or printed in the locale's own encoding, multibyte (EUC-JP) and single-byte (Latin-1)
# as much as UTF-8: an import of "Jürgen Müller" writes the wage file under the name the locale
# spells (the bytes iconv gives), the report command it prints reads that file back, and so does a
# --last-name typed in that locale. The locales are made for the test where the system has none
# (localedef into a folder of the test's own); a locale that cannot be made is skipped, said why.
# No terminal needed.
# usage: locale_names_e2e.sh PATH_TO_BENEFITS FIXTURE_DIR
set -uo pipefail
benefits=$(realpath "${1:?path to benefits}")
fixtures=$(realpath "${2:?folder of the fixture statements}")
here=$(dirname "$(realpath "$0")")
. "$here/lib.sh"
command -v iconv >/dev/null 2>&1 || { echo "iconv is not installed: skipped" >&2; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/locale-names-e2e.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/locales"
sed 's|<osss:Name>[^<]*</osss:Name>|<osss:Name>Jürgen Müller</osss:Name>|' "$fixtures/statement.xml" >"$work/statement.xml"
grep -q 'Jürgen Müller' "$work/statement.xml" || e2e_fail "the fixture statement has no name to replace"

# locale | charset (iconv's name) | source and charmap for localedef
cases='ja_JP.eucJP|EUC-JP|ja_JP EUC-JP
de_DE.ISO-8859-1|ISO-8859-1|de_DE ISO-8859-1
C.UTF-8|UTF-8|'
tried=0
while IFS='|' read -r name charset made; do
  export LOCPATH=
  if [ "$(LC_ALL=$name locale charmap 2>/dev/null)" != "$charset" ]; then
    read -r source charmap <<<"$made"
    if [ -z "$made" ] || ! localedef -i "$source" -f "$charmap" "$work/locales/$name" >/dev/null 2>&1; then
      echo "$name: the system has no such locale and localedef cannot make it: skipped" >&2
      continue
    fi
    LOCPATH=$work/locales
  fi
  [ "$(LC_ALL=$name locale charmap 2>/dev/null)" = "$charset" ] || { echo "$name: not usable: skipped" >&2; continue; }
  tried=$((tried + 1))
  dir="$work/$name"
  mkdir "$dir" && cd "$dir" || exit 1
  spelt() { printf '%s' "$1" | iconv -f UTF-8 -t "$charset"; }
  # The wage file keeps the ü as typed (only a to z are upper-cased), in the locale's bytes.
  expected=$(spelt 'MüLLER.WAG')
  out=$(LC_ALL=$name "$benefits" import "$work/statement.xml") || e2e_fail "$name: the import failed: $out"
  [ -f "$expected" ] || e2e_fail "$name: no file $(printf %q "$expected"); written: $(printf '%q ' *)"
  [ "$(ls)" = "$expected" ] || e2e_fail "$name: other files: $(printf '%q ' *)"
  printf '%s\n' "$out" | grep -qF "Wrote $expected: " || e2e_fail "$name: the import said: $out"

  # The printed command, run as printed (the program on the PATH), reads the file back.
  command=$(printf '%s\n' "$out" | sed -n "s/^Today's estimate: //p")
  [ -n "$command" ] || e2e_fail "$name: no command printed: $out"
  mkdir -p "$work/bin" && ln -sf "$benefits" "$work/bin/benefits"
  report=$(LC_ALL=$name PATH="$work/bin:$PATH" bash -c "$command" 2>&1) ||
    e2e_fail "$name: the printed command failed: $report"
  printf '%s\n' "$report" | grep -qF "Prepared for $(spelt 'JüRGEN MüLLER')" ||
    e2e_fail "$name: the report names no JüRGEN MüLLER: $(printf '%s\n' "$report" | head -5)"

  # Typed in the locale: the same file; in the JSON, UTF-8 whatever the locale.
  json=$(LC_ALL=$name "$benefits" report --last-name "$(spelt Müller)" --first-name "$(spelt Jürgen)" \
    --born 1961 --year 2026 --json 2>&1) || e2e_fail "$name: --last-name Müller: $json"
  printf '%s\n' "$json" | grep -qF '"wage_file": "MüLLER.WAG"' || e2e_fail "$name: the JSON: $(head -c 300 <<<"$json")"
  echo "$name: wrote and read $(printf %q "$expected")"
done <<<"$cases"
[ "$tried" -gt 0 ] || { echo "no locale could be had: skipped" >&2; exit 77; }
echo "locale names: ok"
