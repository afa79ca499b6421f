#!/usr/bin/env bash
# Every way out leaves the terminal as it was: the end signals (status 128 + signal), the signals
# that kill at once such as a crash (the modes found at start put back, then the default action), an error
# (status 1 and its message), Ctrl-Z (suspended with the terminal restored, drawn whole again on
# continuing), and Ctrl-C while output is pouring out.
# usage: signals_e2e.sh KITDEMO
set -u
. "$(dirname "$0")/lib.sh"
e2e_require_tmux
e2e_init
demo=$1
# Under a sanitizer the crash signals would end in its report (status 1) instead of the default
# action that a real crash takes once the terminal is restored.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}handle_segv=0:handle_sigbus=0:handle_sigfpe=0"
bar() { echo "\[30(m.\[|;)47m $1"; }

n=0
# how: "key K" sends the key, "kill SIG" signals the program; then the status expected.
while read -r how what expected; do
  n=$((n + 1))
  s=sig$n
  e2e_start $s 80 24 xterm-256color "$demo"
  e2e_wait_row $s 8 "$(bar 'ENTER A NUMBER')" 10 -e
  case $how in
    key) e2e_keys $s "$what" ;;
    kill) kill -s "$what" "$(e2e_pid $s)" ;;
  esac
  status=$(e2e_wait_exit $s)
  [ "$status" = "$expected" ] || e2e_fail "$how $what: exit status $status, expected $expected"
  e2e_check_sane_tty $s
  # The screen of a program that did not end normally is cleared for the shell.
  e2e_capture $s | grep -q "KIT DEMONSTRATION" && e2e_fail "$how $what: the menu is still on the screen"
done <<'CASES'
key C-c 130
key C-\ 131
kill TERM 143
kill HUP 129
kill QUIT 131
kill INT 130
kill SEGV 139
kill ABRT 134
kill BUS 135
kill FPE 136
kill USR1 138
kill ALRM 142
CASES

# An error inside the program: the terminal restored first, then the message where it can be read.
e2e_start err 80 24 xterm-256color "$demo"
e2e_wait_row err 8 "$(bar 'ENTER A NUMBER')" 10 -e
e2e_keys err Up Up Enter
status=$(e2e_wait_exit err)
[ "$status" = 1 ] || e2e_fail "error: exit status $status, expected 1"
e2e_check_sane_tty err
e2e_wait_for err "kitdemo: the demonstration error was chosen"

# Ctrl-Z suspends with the terminal given back; `fg` brings the screen back whole.
e2e_start z 80 24 xterm-256color "$demo"
e2e_wait_row z 8 "$(bar 'ENTER A NUMBER')" 10 -e
e2e_keys z Down
e2e_wait_row z 9 "$(bar 'PAUSE FIVE SECONDS')" 5 -e
e2e_keys z C-z
e2e_wait_stopped z
e2e_check_sane_tty_text "$(stty -a -F "$(e2e_tty z)")" "while suspended"
e2e_capture z | grep -q "KIT DEMONSTRATION" && e2e_fail "the menu is still on the screen while suspended"
e2e_resume z
e2e_wait_for z "KIT DEMONSTRATION MENU" 5
e2e_wait_row z 5 '^ {11}╔═{47}╗$'
e2e_wait_row z 18 'Up and Down move the bar; Enter chooses\.'
e2e_wait_row z 9 "$(bar 'PAUSE FIVE SECONDS')" 5 -e
e2e_keys z Down
e2e_wait_row z 10 "$(bar 'SHOW THE COLOURS')" 5 -e
e2e_keys z C-c
[ "$(e2e_wait_exit z)" = 130 ] || e2e_fail "Ctrl-C after continuing did not end the program"
e2e_check_sane_tty z

# What the program sends on continuing: the screen emptied once, in black, and painted once (a
# terminal that keeps erased screens in its scrollback, as xfce4-terminal does, would keep each
# further paint there as a page). Where the terminal cannot erase in a colour (tmux, screen)
# curses empties the screen by writing blanks over it, counted by its blank row 2.
for term in xterm-256color xterm tmux-256color screen; do
  infocmp "$term" >/dev/null 2>&1 || { e2e_note "no terminfo entry for $term: not checked"; continue; }
  s=fg-$term
  e2e_start "$s" 80 24 "$term" "$demo"
  e2e_wait_for "$s" "KIT DEMONSTRATION MENU" 10
  e2e_keys "$s" C-z
  e2e_wait_stopped "$s"
  e2e_tmux "$s" pipe-pane -o -t "$s" "cat >'$E2E_DIR/$s.resumed'"
  e2e_resume "$s"
  e2e_wait_for "$s" "KIT DEMONSTRATION MENU" 5
  e2e_wait_for "$s" "Up and Down move the bar; Enter chooses." 5
  sleep 0.3
  e2e_tmux "$s" pipe-pane -t "$s"
  resumed=$(tr -d '\0' <"$E2E_DIR/$s.resumed")
  shown=$(cat -v <<<"$resumed" | head -c 400)
  erases=$(grep -oaE $'\e\\[[0-9]*J' <<<"$resumed" | wc -l)
  blanks=$(grep -oaF $'\e[2;1H'"$(printf '%80s' '')" <<<"$resumed" | wc -l)
  paints=$(grep -oaF "KIT DEMONSTRATION MENU" <<<"$resumed" | wc -l)
  [ $((erases + blanks)) = 1 ] && [ "$paints" = 1 ] ||
    e2e_fail "$term: on continuing the screen is emptied $erases times by erasing and $blanks by painting, and painted $paints times, not once: $shown"
  [[ $resumed =~ $'\e'\[[0-9]*J|$(printf '%80s' '') ]]
  bg=$(e2e_background_after "${resumed%%"${BASH_REMATCH[0]}"*}")
  [ "$bg" = 0 ] || e2e_fail "$term: on continuing the screen is emptied on background $bg, not black: $shown"
  e2e_keys "$s" C-c
  [ "$(e2e_wait_exit "$s")" = 130 ] || e2e_fail "$term: Ctrl-C after continuing did not end the program"
  e2e_check_sane_tty "$s"
done

# Ctrl-C in the middle of a long run of output, which has no wait for a key.
e2e_start c 80 24 xterm-256color "$demo"
e2e_wait_row c 8 "$(bar 'ENTER A NUMBER')" 10 -e
e2e_keys c Down Down Down Enter
e2e_wait_for c "Counting line" 5
e2e_keys c C-c
status=$(e2e_wait_exit c)
[ "$status" = 130 ] || e2e_fail "Ctrl-C during output: exit status $status, expected 130"
e2e_check_sane_tty c
echo "signals: ok"
