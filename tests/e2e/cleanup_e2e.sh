#!/usr/bin/env bash
# A test ends what it started, whatever its outcome. A child test starts a shell in GNU screen and
# a program in tmux, as the matrix and the other e2e tests do, and then fails, or is killed the way
# ctest ends a test past its time limit (SIGKILL, which runs no trap), or stops before any session
# (a skip); afterwards no process of it may be left, nor its screen session, tmux servers or
# scratch directory, and its exit status is the one it ended with.
# usage: cleanup_e2e.sh KITDEMO
set -euo pipefail
here=$(dirname "$(realpath "$0")")
. "$here/lib.sh"

if [ "${1:-}" = child ]; then  # child KITDEMO NAMES-FILE fail|wait|skip
  e2e_init
  echo "$E2E_MARK $E2E_DIR $E2E_SOCKET" >"$3"
  [ "$4" != skip ] || exit 77
  e2e_start_screen_shell sc 80 25 xterm-256color 'startup_message off'
  e2e_start prog 80 25 xterm-256color "$2"
  e2e_wait_for sc 'PROMPT$' 10
  e2e_wait_for prog 'KIT DEMONSTRATION' 10
  touch "$3.up"
  [ "$4" != fail ] || e2e_fail "failing as asked"
  sleep 60
  exit 0
fi

demo=$(realpath "${1:?path to kitdemo}")
e2e_require_tmux
command -v screen >/dev/null 2>&1 || { echo "GNU screen is not installed: skipped" >&2; exit 77; }
scratch=$(mktemp -d "${TMPDIR:-/tmp}/cleanup-e2e.XXXXXX")
child=
# A child still running when this test fails is ended too; its own clean-up then follows.
trap 'if [ -n "$child" ]; then kill -s KILL -- "-$child" 2>/dev/null || true; fi; rm -rf "$scratch"' EXIT

# What is left of the child whose names are in NAMES-FILE, one thing a line; nothing once all ended.
leftovers() {
  local mark dir socket s
  read -r mark dir socket <"$1"
  bash "$here/../../tools/marked-processes.sh" "E2E_MARK=$mark"
  screen -ls 2>/dev/null | grep -F ".$socket-sc" || true
  for s in sc prog; do
    if tmux -L "$socket-$s" list-sessions >/dev/null 2>&1; then echo "tmux server $socket-$s"; fi
  done
  if [ -e "$dir" ]; then echo "directory $dir"; fi
}

# how | exit status expected | seconds the clean-up may take after the child has ended
while IFS='|' read -r how expected grace; do
  names="$scratch/$how.names"
  # A session of its own, so that one signal to its process group ends the child and all it has
  # in the tree, as ctest's kill does; the tmux servers and screen's daemon are outside it.
  setsid bash "$0" child "$demo" "$names" "$how" </dev/null >"$scratch/$how.log" 2>&1 &
  child=$!
  if [ "$how" = wait ]; then
    for _ in {1..200}; do
      [ -f "$names.up" ] && break
      sleep 0.1
    done
    [ -f "$names.up" ] || e2e_fail "$how: the child did not start its sessions: $(cat "$scratch/$how.log")"
    kill -s KILL -- "-$child"
  fi
  status=0
  { wait "$child"; } 2>/dev/null || status=$?
  [ "$status" = "$expected" ] || e2e_fail "$how: the child ended with $status, expected $expected: $(cat "$scratch/$how.log")"
  [ -s "$names" ] || e2e_fail "$how: the child named nothing: $(cat "$scratch/$how.log")"
  left=
  for ((i = 0; i <= grace * 10; i++)); do
    left=$(leftovers "$names")
    [ -n "$left" ] || break
    sleep 0.1
  done
  [ -z "$left" ] || e2e_fail "$how: left behind: $left"
  echo "$how: ended with $status, nothing left"
done <<'CASES'
fail|1|0
wait|137|5
skip|77|0
CASES
