#!/usr/bin/env bash
# The command line and the terminal check: no arguments are taken (a one-line usage on stderr and
# status 2; --help prints it to stdout with status 0), and without a terminal on both standard
# input and output, or with one of no known type, one clear line on stderr and status 1. Needs no tmux for the cases without a
# terminal; the cases with one half a terminal use tmux when it is there.
# usage: command_line_e2e.sh KITDEMO
set -u
. "$(dirname "$0")/lib.sh"
demo=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# args | status | where the text goes (out: stdout only, err: stderr only) | text it starts with
while IFS='|' read -r args expected where start; do
  # shellcheck disable=SC2086
  timeout 10 "$demo" $args </dev/null >"$out/stdout" 2>"$out/stderr"
  status=$?
  [ "$status" = "$expected" ] || e2e_fail "kitdemo $args: status $status, expected $expected"
  case $where in
    out) text=$(cat "$out/stdout") other=$out/stderr ;;
    err) text=$(cat "$out/stderr") other=$out/stdout ;;
  esac
  [ -s "$other" ] && e2e_fail "kitdemo $args: wrote to the other stream: $(cat "$other")"
  [[ $text == "$start"* ]] || e2e_fail "kitdemo $args: printed \"$text\", expected it to start with \"$start\""
  if [ "$where" = err ]; then
    [ "$(wc -l <"$out/stderr")" = 1 ] || e2e_fail "kitdemo $args: more than one line: $text"
  fi
done <<'CASES'
--help|0|out|usage: kitdemo
x|2|err|usage: kitdemo
-h|2|err|usage: kitdemo
--help extra|2|err|usage: kitdemo
-- |2|err|usage: kitdemo
|1|err|kitdemo: needs an interactive terminal
CASES

# Half a terminal: the terminal on one side only.
if command -v tmux >/dev/null 2>&1; then
  e2e_init
  e2e_start half 80 24 xterm-256color bash -c '"$0" </dev/null; echo "in:$?"; "$0" | cat; echo "out:${PIPESTATUS[0]}"' "$demo"
  e2e_wait_for half "out:1"
  e2e_wait_for half "in:1"
  [ "$(e2e_capture half | grep -c 'needs an interactive terminal')" = 2 ] ||
    e2e_fail "the message is not there twice"
  e2e_check_sane_tty half
  # A terminal the program cannot drive: no type at all, or one that cannot place the cursor.
  e2e_start term 80 24 dumb bash -c '"$0"; echo "dumb:$?"; env -u TERM "$0"; echo "none:$?"' "$demo"
  e2e_wait_for term "none:1"
  e2e_wait_for term "dumb:1"
  e2e_wait_for term 'kitdemo: the terminal type "dumb" cannot position the cursor'
  e2e_wait_for term "kitdemo: TERM is not set"
  e2e_check_sane_tty term
fi
echo "command line: ok"
