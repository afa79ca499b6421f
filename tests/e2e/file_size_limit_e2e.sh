#!/usr/bin/env bash
# A save under a file-size limit of 0 (ulimit -f 0), in a real terminal: the write fails with "File
# too large" and the ordinary save error says so, instead of SIGXFSZ killing the program with the
# edit lost, a 0-byte temporary left behind and the terminal in raw mode. The program then goes on
# and ends through its exit screen with the terminal as it was.
# Usage: file_size_limit_e2e.sh PATH_TO_BENEFITS
set -euo pipefail
program=$(realpath "${1:?path to the benefits program}")
here=$(dirname "$(realpath "$0")")
. "$here/lib.sh"
e2e_require_tmux
e2e_init

work="$E2E_DIR/work"
mkdir "$work"
e2e_start big 80 25 xterm-256color bash -c 'cd "$1" && ulimit -f 0 && exec "$2"' big "$work" "$program"

answer() {
  e2e_type big "$1"
  e2e_keys big Enter
}
e2e_wait_for big "Would you like to review the General Instructions? (Y/N)"
e2e_type big n
e2e_wait_for big "CALCULATE Monthly Benefit PAYMENT"
e2e_keys big Enter
e2e_wait_for big "RETURN TO MAIN MENU"
e2e_keys big Down Enter
e2e_wait_for big "Enter your last name -"
answer Big
answer Jo
answer 1930
answer 1992
e2e_wait_row big 11 "JO BIG"
e2e_keys big Enter
e2e_wait_for big "CALCULATE Monthly Benefit PAYMENT"
e2e_keys big Down Enter
e2e_wait_for big "CHANGE WAGE DATA for selected years"
e2e_keys big Down Down Down Enter
e2e_wait_for big "Enter the YEAR to Change, or Press ENTER if No Change"
e2e_keys big Enter
e2e_wait_row big 10 "^Could not save BIG.WAG: File too large *$"
e2e_wait_row big 11 "^Nothing was written. *$"
e2e_wait_row big 12 "^Your changes exist only in memory until a save succeeds. *$"

# Back at the WAGE MENU after the notice; EXIT to DOS is its last item.
e2e_wait_for big "SHOW WAGE DATA as previously entered"
e2e_keys big Up Enter
status=$(e2e_wait_exit big 20)
[ "$status" = 0 ] || e2e_fail "benefits ended with status $status"
e2e_check_sane_tty big
leftover=$(find "$work" -mindepth 1 | head -1)
[ -z "$leftover" ] || e2e_fail "a file was left behind: $leftover"
echo "ok: a save beyond the file-size limit is reported and the program goes on" >&2
