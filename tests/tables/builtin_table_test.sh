#!/usr/bin/env bash
# The generator of built-in tables (cmake/builtin_table.cmake) on small data files: columns found by
# their header's name in any order, a column no field reads ignored, each kind written in its
# units, and the faults that must stop a build named with their row.
set -euo pipefail
cmake=$1
generator=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A description as a table's own script writes one: a row a year, or a row a month.
describe() {  # sequence columns...
  local sequence=$1
  shift
  {
    echo "set(TABLE_SOURCE test.tsv)"
    echo "set(TABLE_HEADER test.hpp)"
    echo "set(TABLE_NAMESPACE test)"
    echo "set(TABLE_ARRAY \"Row Rows ROWS\")"
    echo "set(TABLE_SEQUENCE $sequence)"
    echo "set(TABLE_COLUMNS $*)"
    echo "set(TABLE_CHECKS \"static_assert(@count@ > 0);\")"
    echo "include($generator)"
  } >"$work/table.cmake"
}
generate() {  # data lines...
  printf '%s\n' "$@" >"$work/data.tsv"
  "$cmake" -DINPUT="$work/data.tsv" -DOUTPUT="$work/out.cpp" -P "$work/table.cmake" >"$work/log" 2>&1
}
expect_rows() {  # expected text of the rows
  grep -qxF -- "$1" <(sed -n '/= {{/,/}};/p' "$work/out.cpp" | sed '1d;$d' | tr -d '\n') ||
    fail "rows: $(tr -d '\n' <"$work/out.cpp")"
}
expect_refused() {  # words of the message
  # CMake wraps its messages: the words are compared with the lines joined.
  tr -s ' \n' '  ' <"$work/log" | grep -qF -- "$1" || fail "no \"$1\" in: $(cat "$work/log")"
}
T=$'\t'

# The file's columns in another order than the fields, one more column, a comment and a blank line.
describe year '"year:year" "index:cents:-1" "rate:tenths" "base:whole"'
generate "# a comment" "" "note${T}base${T}rate${T}year${T}index" "x${T}0600${T}2.8${T}1990${T}0123.45" \
  "y${T}7${T}10.0${T}1991${T}"
expect_rows "    {1990, 12345, 28, 600},    {1991, -1, 100, 7},"
grep -qxF "static_assert(2 == ROWS);" "$work/out.cpp" || fail "no count check"
grep -qxF "static_assert(2 > 0);" "$work/out.cpp" || fail "the table's own checks are not written"

# Months follow one another across a year's end; decimals are copied as written.
describe month '"year:year" "month:month" "price:decimal:NONE"'
generate "year${T}month${T}price" "1871${T}12${T}4.50" "1872${T}1${T}"
expect_rows "    {1871, 12, 4.50},    {1872, 1, NONE},"

# Ages: a row an age from 0, the age no field of the row; probabilities copied as written.
describe age '"age:age" "q_female:probability" "q_male:probability"'
generate "age${T}q_male${T}q_female" "0${T}0.006015${T}0.005125" "01${T}1${T}0"
expect_rows "    {0.005125, 0.006015},    {0, 1},"

# What must stop the build.
describe year '"year:year" "index:cents"'
generate "year${T}index" "1990${T}1.00" "1992${T}1.00" && fail "a missing year was taken"
expect_refused "the rows must follow one another: 1992 after 1990"
generate "year${T}index" "1990${T}" && fail "an empty cell without a default was taken"
expect_refused "index is empty: 1990"
generate "year${T}index" "1990${T}1.5" && fail "dollars with one decimal were taken as cents"
expect_refused "index needs dollars and two decimals: 1990"
generate "year${T}wage" "1990${T}1.00" && fail "a header without the column was taken"
expect_refused "the header line names no column index"
generate "year${T}index" "1990${T}1.00${T}3" && fail "a row longer than the header was taken"
expect_refused "a row needs 2 tab-separated cells"
describe month '"year:year" "month:month"'
generate "year${T}month" "1871${T}12" "1872${T}2" && fail "a missing month was taken"
expect_refused "the rows must follow one another: 1872-2 after 1871-12"
generate "year${T}month" "1871${T}13" && fail "month 13 was taken"
expect_refused "month is not a month 1 to 12"
describe age '"age:age" "q:probability"'
generate "age${T}q" "1${T}0.5" && fail "a table of ages from 1 was taken"
expect_refused "the rows must begin at age 0: 1"
generate "age${T}q" "0${T}0.5" "2${T}0.5" && fail "a missing age was taken"
expect_refused "the rows must follow one another: 2 after 0"
generate "age${T}q" "0${T}1.5" && fail "a probability above 1 was taken"
expect_refused "q is not a probability from 0 to 1: 0"
generate "age${T}q" "x${T}0.5" && fail "an age in letters was taken"
expect_refused "age is not an age: x"
echo "builtin tables: every case as expected"
