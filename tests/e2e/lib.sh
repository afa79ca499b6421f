# Helpers for tests that drive a real program in a real terminal (tmux), for bash scripts:
#
#   . tests/e2e/lib.sh
#   e2e_require_tmux                  exit 77 (ctest's "skipped") when tmux is not installed
#   e2e_init                          scratch directory and the clean-up (below); call once,
#                                     before the others
#   e2e_start NAME COLS ROWS TERM CMD [ARG...]
#                                     runs CMD in a new detached session NAME of COLS x ROWS, with
#                                     TERM set as given and the locale $E2E_LOCALE (C.UTF-8 unless
#                                     set). When CMD ends, its exit status is kept and `stty -a` is
#                                     run in the same terminal; the pane stays as CMD left it
#   e2e_start_shell NAME COLS ROWS TERM [WRAPPER...]
#                                     an interactive shell instead (prompt "PROMPT$ ", no rc files,
#                                     in the scratch directory), run inside WRAPPER if given (for
#                                     example GNU screen); type commands into it with e2e_type
#   e2e_start_screen_shell NAME COLS ROWS TERM [SCREENRC-LINE...]
#                                     that shell inside GNU screen, in a screen session of its own
#                                     with its own configuration (the lines given); TERM is the
#                                     pane's, outside screen
#   e2e_keys NAME KEY...              tmux send-keys (Down, Enter, C-c, a literal word...)
#   e2e_type NAME TEXT                sends TEXT literally, character by character
#   e2e_capture NAME [-e]             prints the pane (-e: with its colours as SGR codes)
#   e2e_row NAME N [-e]               prints row N (1 = top) of the pane
#   e2e_wait_for NAME TEXT [SECONDS]  waits until the pane shows TEXT (a fixed string, default
#                                     limit 10 s); on time-out prints the pane and fails the test
#   e2e_wait_row NAME N PATTERN [SECONDS] [-e]
#                                     waits until row N matches the extended regex PATTERN
#   e2e_wait_exit NAME [SECONDS]      waits until CMD has ended and prints its exit status
#   e2e_wait_stopped NAME [SECONDS]   waits until CMD has been stopped (Ctrl-Z)
#   e2e_resume NAME                   continues a stopped CMD in the foreground, as `fg` does
#   e2e_stty NAME                     prints what `stty -a` said after CMD ended
#   e2e_pid NAME                      prints the process id of CMD while it runs
#   e2e_tty NAME                      prints the pane's terminal device
#   e2e_resize NAME COLS ROWS         resizes the window (the program gets SIGWINCH)
#   e2e_check_sane_tty NAME           fails unless the stty output of NAME shows echo, icanon and
#                                     the other modes of a new terminal (isig ixon icrnl onlcr)
#   e2e_fail MESSAGE                  prints MESSAGE and ends the test with status 1
#   e2e_note MESSAGE                  prints MESSAGE to the test log
#   e2e_tmux NAME TMUX-COMMAND...     runs any tmux command on the server of session NAME
#   e2e_background_after BYTES        prints the background colour (a number, or "default") that
#                                     the SGR sequences in BYTES leave set
#
# Every wait has a limit, so a test that goes wrong fails instead of hanging; ctest's TIMEOUT is
# the last guard. The functions work under `set -euo pipefail` as well as without it.
#
# The test ends everything it started, whatever its outcome: each session has a tmux server (and a
# GNU screen session) of its own, quit by name when the script exits, and then every process still
# carrying the test's mark (E2E_MARK in its environment, which daemons keep) is ended and named in
# the log. When ctest's time limit kills the script, no trap runs: a watcher started outside the
# script's process tree does the same clean-up once the script is gone.

E2E_LOCALE=${E2E_LOCALE:-C.UTF-8}
# The scripts' own tools (grep above all) compare the pane's UTF-8 text whatever the caller's locale.
export LC_ALL=C.UTF-8

e2e_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

e2e_note() {
  echo "$*" >&2
}

e2e_require_tmux() {
  if ! command -v tmux >/dev/null 2>&1; then
    echo "tmux is not installed: skipped" >&2
    exit 77
  fi
}

E2E_LIB=$(realpath "${BASH_SOURCE[0]}")

# Each session gets a tmux server of its own, so that one session's size never bears on another's.
e2e_tmux() {
  local name=$1
  shift
  tmux -u -L "$E2E_SOCKET-$name" -f "$E2E_DIR/tmux.conf" "$@"
}

# What the clean-up quits, one "KIND NAME" a line, kept in a file for the watcher to read.
e2e_register() {
  echo "$1 $2" >>"$E2E_DIR/sessions"
}

# The processes still carrying this test's mark, "PID COMMAND LINE" a line.
e2e_marked() {
  bash "${E2E_LIB%/*}/../../tools/marked-processes.sh" "E2E_MARK=$E2E_MARK"
}

# Whatever of the test still runs once its sessions are quit: a moment to end by itself (the
# programs get the hang-up of their terminal), then asked to end, then killed.
e2e_end_marked() {
  local left pid signal i
  for signal in '' TERM KILL; do
    if [ -n "$signal" ]; then
      e2e_note "still running after the clean-up, sent SIG$signal:"
      e2e_note "$left"
      while read -r pid _; do kill -s "$signal" "$pid" 2>/dev/null || true; done <<<"$left"
    fi
    for i in {1..20}; do
      left=$(e2e_marked) || true
      [ -n "$left" ] || return 0
      sleep 0.1
    done
  done
  e2e_note "could not end: $left"
}

# Also safe where the test stopped before its sessions, or its scratch directory, came to be.
e2e_cleanup() {
  [ -n "${E2E_DIR:-}" ] || return 0
  local kind name
  if [ -f "$E2E_DIR/sessions" ]; then
    # Screen first: its session would otherwise notice only through the hang-up of its terminal.
    while read -r kind name; do
      if [ "$kind" = screen ]; then screen -S "$name" -X quit >/dev/null 2>&1 || true; fi
    done <"$E2E_DIR/sessions"
    while read -r kind name; do
      if [ "$kind" = tmux ]; then tmux -L "$E2E_SOCKET-$name" kill-server >/dev/null 2>&1 || true; fi
    done <"$E2E_DIR/sessions"
  fi
  e2e_end_marked
  # A shell killed with its server may still be writing in the directory for a moment.
  rm -rf "$E2E_DIR" 2>/dev/null || { sleep 0.5; rm -rf "$E2E_DIR"; }
}

# The start time of a running process, empty once it has ended (a zombie has ended too): with it a
# process id that the system has given to a new process is not taken for the old one.
e2e_start_time() {
  local stat fields
  read -r stat 2>/dev/null <"/proc/$1/stat" || return 0
  read -ra fields <<<"${stat##*) }"  # the name before it, in parentheses, may hold blanks
  [ "${fields[0]}" = Z ] || echo "${fields[19]}"
}

# The watcher: ctest ends a script past its time limit with SIGKILL, which runs no trap, and kills
# only the script's process tree, which the tmux servers and screen's daemons have left.
e2e_watch() {
  local script=$1 started
  E2E_DIR=$2 E2E_SOCKET=$3 E2E_MARK=$4
  cd / || return
  started=$(e2e_start_time "$script")
  while [ -d "$E2E_DIR" ] && [ -n "$started" ] && [ "$(e2e_start_time "$script")" = "$started" ]; do
    sleep 0.2
  done
  if [ -d "$E2E_DIR" ]; then e2e_cleanup; fi
}

e2e_init() {
  unset TMUX
  E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/e2e.XXXXXX")
  E2E_SOCKET="e2e-$$-$RANDOM"
  export E2E_MARK=$E2E_SOCKET
  # No status line (it would take a row of the pane).
  cat >"$E2E_DIR/tmux.conf" <<'CONF'
set -g status off
set -g default-terminal tmux-256color
set -g history-limit 1000
CONF
  trap e2e_cleanup EXIT
  # In a session of its own, so outside the tree ctest kills, and without the mark, so that the
  # clean-up does not take it for something the test left.
  env -u E2E_MARK setsid -f bash -c '. "$0" && e2e_watch "$@"' "$E2E_LIB" $$ "$E2E_DIR" "$E2E_SOCKET" "$E2E_MARK" \
    </dev/null >/dev/null 2>&1
}

e2e_start() {
  local name=$1 cols=$2 rows=$3 term=$4
  shift 4
  local cmd
  printf -v cmd '%q ' "$@"
  # The wrapper runs the program as a shell with job control does: in a process group of its own
  # that has the terminal, so that Ctrl-C, Ctrl-\ and Ctrl-Z reach the program alone (and a stop
  # is not discarded, as it would be for a group whose parent is outside the session). A stopped
  # program is continued with `fg` once e2e_resume asks for it. tmux may start the pane at its
  # default size and resize it a moment later: the program starts once the size is right.
  cat >"$E2E_DIR/$name.run" <<RUN
set -m
ulimit -c 0  # the crash tests need no core files
for i in {1..100}; do [ "\$(stty size)" = "$rows $cols" ] && break; sleep 0.02; done
env TERM=$term LANG=$E2E_LOCALE LC_ALL=$E2E_LOCALE $cmd
status=\$?
while [ -n "\$(jobs -s)" ]; do
  touch "$E2E_DIR/$name.stopped"
  for i in {1..1200}; do [ -f "$E2E_DIR/$name.resume" ] && break; sleep 0.05; done
  rm -f "$E2E_DIR/$name.resume" "$E2E_DIR/$name.stopped"
  fg >/dev/null
  status=\$?
done
echo \$status >"$E2E_DIR/$name.status.tmp"
stty -a >"$E2E_DIR/$name.stty" 2>&1
mv "$E2E_DIR/$name.status.tmp" "$E2E_DIR/$name.status"
# Keep the pane alive: a dead pane gets a notice from tmux that scrolls the screen.
exec sleep 300
RUN
  e2e_register tmux "$name"
  e2e_tmux "$name" new-session -d -s "$name" -x "$cols" -y "$rows" "bash $E2E_DIR/$name.run" ||
    e2e_fail "tmux could not start session $name"
}

e2e_start_shell() {
  local name=$1 cols=$2 rows=$3 term=$4
  shift 4
  e2e_register tmux "$name"
  # The shell's environment is made anew, but for the mark that tells which test started it.
  e2e_tmux "$name" new-session -d -s "$name" -x "$cols" -y "$rows" -c "$E2E_DIR" \
    env -i E2E_MARK="$E2E_MARK" PATH="$PATH" HOME="$E2E_DIR" HISTFILE= TERM="$term" LANG="$E2E_LOCALE" LC_ALL="$E2E_LOCALE" PS1='PROMPT$ ' \
    "$@" bash --norc --noprofile -i || e2e_fail "tmux could not start session $name"
}

e2e_start_screen_shell() {
  local name=$1 cols=$2 rows=$3 term=$4 session="$E2E_SOCKET-$1" rc="$E2E_DIR/$1.screenrc"
  shift 4
  # A hang-up ends the session instead of detaching it, so that screen does not outlive its
  # terminal should the quit by name not come.
  printf '%s\n' 'autodetach off' "$@" >"$rc"
  e2e_register screen "$session"
  e2e_start_shell "$name" "$cols" "$rows" "$term" screen -S "$session" -c "$rc"
}

e2e_keys() {
  local name=$1
  shift
  e2e_tmux "$name" send-keys -t "$name" "$@"
}

e2e_type() {
  e2e_tmux "$1" send-keys -t "$1" -l "$2"
}

e2e_capture() {
  if [ "${2:-}" = -e ]; then
    e2e_tmux "$1" capture-pane -p -e -t "$1"
  else
    e2e_tmux "$1" capture-pane -p -t "$1"
  fi
}

e2e_row() {
  e2e_capture "$1" "${3:-}" | sed -n "${2}p"
}

e2e_dump() {
  echo "---- pane $1 ----" >&2
  e2e_capture "$1" | cat -A >&2 || true
  echo "-----------------" >&2
}

e2e_wait_for() {
  local name=$1 text=$2 limit=${3:-10}
  local deadline=$((SECONDS + limit))
  # The pane is read into a variable first: with pipefail, grep -q leaving early could make the
  # pipeline fail on tmux's SIGPIPE although the text was there.
  local pane
  while pane=$(e2e_capture "$name") && ! grep -qF -- "$text" <<<"$pane"; do
    if [ $SECONDS -ge $deadline ]; then
      e2e_dump "$name"
      e2e_fail "\"$text\" did not appear within ${limit}s"
    fi
    sleep 0.05
  done
}

e2e_wait_row() {
  local name=$1 row=$2 pattern=$3 limit=${4:-10} flag=${5:-}
  local deadline=$((SECONDS + limit))
  local line
  while line=$(e2e_row "$name" "$row" "$flag") && ! grep -qE -- "$pattern" <<<"$line"; do
    if [ $SECONDS -ge $deadline ]; then
      e2e_dump "$name"
      e2e_note "row $row is: $(e2e_row "$name" "$row" "$flag" | cat -v)"
      e2e_fail "row $row did not match /$pattern/ within ${limit}s"
    fi
    sleep 0.05
  done
}

e2e_wait_exit() {
  local name=$1 limit=${2:-10}
  local deadline=$((SECONDS + limit))
  while [ ! -f "$E2E_DIR/$name.status" ]; do
    if [ $SECONDS -ge $deadline ]; then
      e2e_dump "$name"
      e2e_fail "the program in $name did not end within ${limit}s"
    fi
    sleep 0.05
  done
  cat "$E2E_DIR/$name.status"
}

e2e_wait_stopped() {
  local name=$1 limit=${2:-10}
  local deadline=$((SECONDS + limit))
  while [ ! -f "$E2E_DIR/$name.stopped" ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "the program in $name did not stop within ${limit}s"
    sleep 0.05
  done
}

e2e_resume() {
  touch "$E2E_DIR/$1.resume"
}

e2e_stty() {
  cat "$E2E_DIR/$1.stty"
}

e2e_pid() {
  local shell child
  shell=$(e2e_tmux "$1" display-message -p -t "$1" '#{pane_pid}')
  # The pane runs the wrapper shell; the program is its child (env has exec'd it).
  child=$(cat "/proc/$shell/task/$shell/children" 2>/dev/null || true)
  [ -n "$child" ] || e2e_fail "no program runs in $1"
  echo "${child%% *}"
}

e2e_tty() {
  e2e_tmux "$1" display-message -p -t "$1" '#{pane_tty}'
}

e2e_resize() {
  e2e_tmux "$1" resize-window -t "$1" -x "$2" -y "$3"
}

# stty -a prints "-echo", "-icanon"... when a program left the terminal in its own modes; a new
# tmux pane has all of these on.
e2e_check_sane_tty_text() {
  local text=$1 what=$2 mode
  for mode in echo icanon isig ixon icrnl onlcr; do
    grep -qE "(^|[ ])$mode([ ]|\$)" <<<"$text" || e2e_fail "$what: $mode is off: $text"
  done
}

e2e_check_sane_tty() {
  e2e_check_sane_tty_text "$(e2e_stty "$1")" "after $1"
}

# Prints the background (a colour number, or "default") that the SGR sequences in $1 leave set.
e2e_background_after() {
  local bg=default seq params i e2e_esc=$'\e'
  local -a ps
  while IFS= read -r seq; do
    params=${seq#"$e2e_esc["}
    IFS=';' read -ra ps <<<"${params%m}"
    [ ${#ps[@]} -gt 0 ] || ps=(0)
    for ((i = 0; i < ${#ps[@]}; i++)); do
      case ${ps[i]:-0} in
        0 | 49) bg=default ;;
        4[0-7]) bg=$((ps[i] - 40)) ;;
        10[0-7]) bg=$((ps[i] - 92)) ;;
        48) bg=${ps[i + 2]:-?} i=$((i + 2)) ;;
        38) i=$((i + 2)) ;;
      esac
    done
  done < <(grep -oaE "$e2e_esc\\[[0-9;]*m" <<<"$1")
  echo "$bg"
}
