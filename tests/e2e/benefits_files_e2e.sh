#!/usr/bin/env bash
# Files the user may not write, in a real terminal and as an ordinary user (the rename that
# replaces a file needs only the directory's permission, so only a program that checks keeps
# them): a RO.WAG of mode 444, loaded and then saved, and a NOREAD.WAG of mode 000 that the
# look-up cannot open, beside an older NOREAD.BAK that its failed save must not touch. Every such
# save must be refused with the reason on the screen and leave the files as they were. A WONLY.WAG
# of mode 200, which the look-up cannot open either but the user may write, is saved, its old
# values kept as WONLY.BAK without being read (a second name for the same file). Run as root, an
# OTHER.WAG that is a link placed by another user is not followed.
# Usage: benefits_files_e2e.sh PATH_TO_BENEFITS
set -euo pipefail
program=$(realpath "${1:?path to the benefits program}")
here=$(dirname "$(realpath "$0")")
. "$here/lib.sh"
e2e_require_tmux
e2e_init

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  if ! command -v setpriv >/dev/null 2>&1; then
    echo "setpriv is not installed: skipped" >&2
    exit 77
  fi
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

# A directory the user owns, reachable by that user, with a copy of the program in it.
chmod 711 "$E2E_DIR"
work="$E2E_DIR/work"
mkdir "$work"
cp "$program" "$work/benefits"
chmod 755 "$work/benefits"
wages() {  # 101 lines: the wage of 1951 given, 0 elsewhere
  printf '0\r\n%s\r\n' "$1"
  for _ in $(seq 1952 2050); do printf '0\r\n'; done
}
printf 'older\r\n' >"$work/NOREAD.BAK"
wages 3600 >"$work/RO.WAG"
wages 4800 >"$work/NOREAD.WAG"
wages 5100 >"$work/WONLY.WAG"
chmod 444 "$work/RO.WAG"
chmod 000 "$work/NOREAD.WAG"
chmod 200 "$work/WONLY.WAG"
# A link another user (daemon) placed, to a file of the user's.
wages 6000 >"$work/mine"
ln -s mine "$work/OTHER.WAG"
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody:nogroup "$work"
  chown -h daemon:daemon "$work/OTHER.WAG"
fi
wages 3600 >"$E2E_DIR/RO.before"
wages 4800 >"$E2E_DIR/NOREAD.before"
wages 5100 >"$E2E_DIR/WONLY.before"

e2e_start files 80 25 xterm-256color "${as_user[@]}" bash -c 'cd "$1" && exec ./benefits' files "$work"

enter() { e2e_keys files Enter; }
answer() {
  e2e_type files "$1"
  enter
}
# From the MAIN MENU: a name entry, back to the MAIN MENU, CHANGE WAGE DATA and ENTER (no change).
save_under() {  # LAST_NAME [YEARS...]
  local name=$1
  shift
  enter
  e2e_wait_for files "RETURN TO MAIN MENU"
  e2e_keys files Down Enter
  e2e_wait_for files "Enter your last name -"
  answer "$name"
  e2e_wait_for files "Enter your first name -"
  answer Jo
  local year
  for year in "$@"; do answer "$year"; done
  e2e_wait_row files 11 "JO "
  enter  # RETURN TO MAIN MENU (the bar is back on it)
  e2e_wait_for files "CALCULATE Monthly Benefit PAYMENT"
  e2e_keys files Down Enter
  e2e_wait_for files "CHANGE WAGE DATA for selected years"
  e2e_keys files Down Down Down Enter
  e2e_wait_for files "Enter the YEAR to Change, or Press ENTER if No Change"
  enter
}

e2e_wait_for files "Would you like to review the General Instructions? (Y/N)"
e2e_type files n
e2e_wait_for files "CALCULATE Monthly Benefit PAYMENT"

save_under Ro 1930 1992
e2e_wait_row files 10 "^Could not save RO.WAG: Permission denied *$"
e2e_wait_row files 11 "^The old RO.WAG is kept as it was. *$"
e2e_wait_row files 12 "^Your changes exist only in memory until a save succeeds. *$"
cmp "$work/RO.WAG" "$E2E_DIR/RO.before" || e2e_fail "RO.WAG was changed"
[ "$(stat -c %a "$work/RO.WAG")" = 444 ] || e2e_fail "RO.WAG changed its mode"

# Back at the WAGE MENU after the pause; the years are kept, so only the names are asked.
e2e_wait_for files "SHOW WAGE DATA as previously entered"
e2e_keys files Enter
e2e_wait_for files "CALCULATE Monthly Benefit PAYMENT"
save_under Noread
e2e_wait_row files 10 "^Could not save NOREAD.WAG: Permission denied *$"
e2e_wait_row files 11 "^The old NOREAD.WAG is kept as it was. *$"
cmp "$work/NOREAD.WAG" "$E2E_DIR/NOREAD.before" || e2e_fail "NOREAD.WAG was changed"
[ "$(stat -c %a "$work/NOREAD.WAG")" = 0 ] || e2e_fail "NOREAD.WAG changed its mode"
cmp "$work/NOREAD.BAK" <(printf 'older\r\n') || e2e_fail "the older NOREAD.BAK was changed"

if [ "$(id -u)" -eq 0 ]; then
  e2e_wait_for files "SHOW WAGE DATA as previously entered"
  e2e_keys files Enter
  e2e_wait_for files "CALCULATE Monthly Benefit PAYMENT"
  save_under Other
  e2e_wait_row files 10 "^Could not save OTHER.WAG: the symbolic link belongs to another user *$"
  e2e_wait_row files 11 "^The old OTHER.WAG is kept as it was. *$"
  cmp "$work/mine" <(wages 6000) || e2e_fail "the file behind another user's link was written"
  [ "$(readlink "$work/OTHER.WAG")" = mine ] || e2e_fail "the link was replaced"
fi

e2e_wait_for files "SHOW WAGE DATA as previously entered"
e2e_keys files Enter
e2e_wait_for files "CALCULATE Monthly Benefit PAYMENT"
save_under Wonly
e2e_wait_row files 10 "^Your wages are saved in WONLY.WAG. *$"
e2e_wait_row files 11 "^The older WONLY.WAG, not loaded in this run, is kept as WONLY.BAK. *$"
cmp "$work/WONLY.BAK" "$E2E_DIR/WONLY.before" || e2e_fail "WONLY.BAK does not hold the old WONLY.WAG"
[ "$(stat -c %a "$work/WONLY.BAK")" = 200 ] || e2e_fail "WONLY.BAK did not keep the mode of WONLY.WAG"
[ "$(stat -c %a "$work/WONLY.WAG")" = 200 ] || e2e_fail "WONLY.WAG changed its mode"

leftover=$(find "$work" -name '.*' -newer "$work/benefits" | head -1)
[ -z "$leftover" ] || e2e_fail "a temporary file was left behind: $leftover"
[ ! -e "$work/RO.BAK" ] && [ ! -e "$work/OTHER.BAK" ] || e2e_fail "a backup was made of a file that stayed"
echo "ok: unwritable wage files refused as $(id -un) -> ${as_user[*]:-same user}" >&2
