#!/usr/bin/env bash
# The terminal check: without a terminal on both standard input and output, or with one of no
# known type, one clear line on stderr and status 1. (The programs' arguments never reach the
# terminal; the commands' tests cover them.) Needs no tmux for the case without a terminal; the
# cases with half a terminal use tmux when it is there.
# usage: command_line_e2e.sh KITDEMO
set -u
. "$(dirname "$0")/lib.sh"
demo=$1
e2e_init
out=$E2E_DIR

# Neither side a terminal.
timeout 10 "$demo" </dev/null >"$out/stdout" 2>"$out/stderr"
status=$?
[ "$status" = 1 ] || e2e_fail "kitdemo: status $status, expected 1"
[ -s "$out/stdout" ] && e2e_fail "kitdemo: wrote to stdout: $(cat "$out/stdout")"
[[ $(cat "$out/stderr") == "kitdemo: needs an interactive terminal"* ]] ||
  e2e_fail "kitdemo: printed \"$(cat "$out/stderr")\", expected it to start with \"kitdemo: needs an interactive terminal\""
[ "$(wc -l <"$out/stderr")" = 1 ] || e2e_fail "kitdemo: more than one line: $(cat "$out/stderr")"

# Half a terminal: the terminal on one side only.
if command -v tmux >/dev/null 2>&1; then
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
