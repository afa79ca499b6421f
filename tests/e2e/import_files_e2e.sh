#!/usr/bin/env bash
# benefits import against the files it replaces, with the real program and as an ordinary user
# (nobody, when run as root): a failed --replace keeps the older backup; of two imports started
# together into an empty folder exactly one writes the file; three --replace of one name at once all
# succeed, one after the other; one killed at any point leaves each file as before or after and the
# next import cleans up; the backup of a huge old file costs no
# memory; a file-size limit fails the import with "File too large" and leaves nothing behind; and,
# run as root, a link another user placed is not written through.
# Usage: import_files_e2e.sh PATH_TO_BENEFITS FIXTURE_DIR
set -euo pipefail
benefits=$(realpath "${1:?path to benefits}")
fixtures=$(realpath "${2:?folder of the fixture statements}")

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A folder of its own outside the checkout, with a copy of the program, that nobody may enter.
work=$(mktemp -d "${TMPDIR:-/tmp}/import-files-e2e.XXXXXX")
trap 'rm -rf "$work"' EXIT
chmod 0755 "$work"
mkdir "$work/bin"
cp "$benefits" "$work/bin/benefits"
cp "$fixtures/statement.xml" "$work/"
# A second statement of other wages, for two imports of different statements.
sed 's|<osss:FicaEarnings>1200<|<osss:FicaEarnings>3400<|' "$fixtures/statement.xml" >"$work/other.xml"
cmp -s "$work/statement.xml" "$work/other.xml" && fail "the fixture changed: other.xml is no other statement"
chmod 0644 "$work"/*.xml
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null 2>&1 || { echo "setpriv is not installed: skipped" >&2; exit 77; }
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
# A fresh folder for one case, the user's own.
folder() {
  local dir="$work/$1"
  mkdir "$dir"
  [ "$(id -u)" -ne 0 ] || chown nobody:nogroup "$dir"
  echo "$dir"
}
# Runs the program as the user in a folder: as_user DIR [bash -c SCRIPT...] ; the program is $B.
in_folder() {
  local dir=$1
  shift
  (cd "$dir" && env B="$work/bin/benefits" S="$work/statement.xml" T="$work/other.xml" \
    LC_ALL=C.UTF-8 "${as_user[@]}" bash -c "$1")
}
# What stands in a folder but the names given, temporaries above all.
others() {
  local dir=$1
  shift
  local name keep
  for name in $(ls -A "$dir"); do
    keep=
    for k in "$@"; do [ "$name" = "$k" ] && keep=1; done
    [ -n "$keep" ] || echo "$name"
  done
}

# 1. A read-only PUBLIC.WAG with an older PUBLIC.BAK: the import fails and the backup stays.
dir=$(folder readonly)
in_folder "$dir" 'printf "old\r\n" >PUBLIC.WAG && chmod 444 PUBLIC.WAG && printf "older\r\n" >PUBLIC.BAK'
status=0
err=$(in_folder "$dir" '"$B" import "$S" --last-name Public --replace' 2>&1) || status=$?
[ "$status" = 1 ] || fail "read-only: status $status: $err"
[ "$err" = "benefits import: Could not save PUBLIC.WAG: Permission denied" ] || fail "read-only: $err"
[ "$(cat "$dir/PUBLIC.BAK")" = $'older\r' ] || fail "read-only: the older backup was replaced"
[ "$(cat "$dir/PUBLIC.WAG")" = $'old\r' ] || fail "read-only: PUBLIC.WAG was changed"
[ -z "$(others "$dir" PUBLIC.WAG PUBLIC.BAK)" ] || fail "read-only: left behind: $(others "$dir" PUBLIC.WAG PUBLIC.BAK)"

# 2. Two imports of different statements at once into an empty folder, round after round.
dir=$(folder together)
for round in $(seq 1 150); do
  in_folder "$dir" '
    rm -f PUBLIC.WAG
    "$B" import "$S" --last-name Public >one.out 2>one.err & a=$!
    "$B" import "$T" --last-name Public >two.out 2>two.err & b=$!
    wait $a; echo $? >one.status; wait $b; echo $? >two.status'
  statuses="$(cat "$dir/one.status") $(cat "$dir/two.status")"
  case $statuses in
    "0 1") winner=one loser=two ;;
    "1 0") winner=two loser=one ;;
    *) fail "round $round: statuses $statuses: $(cat "$dir"/*.err)" ;;
  esac
  grep -q "^benefits import: PUBLIC.WAG already exists" "$dir/$loser.err" ||
    fail "round $round: the second import said: $(cat "$dir/$loser.err")"
  grep -q "^Wrote PUBLIC.WAG: " "$dir/$winner.out" || fail "round $round: $(cat "$dir/$winner.out")"
  left=$(others "$dir" PUBLIC.WAG one.out one.err one.status two.out two.err two.status)
  [ -z "$left" ] || fail "round $round: left behind: $left"
done

# 2b. Three imports --replace of one name at once, round after round: each waits for the other's save
# and replaces it in turn, so that all three succeed, with nothing left but the file and its backup.
dir=$(folder replaced)
in_folder "$dir" '"$B" import "$S" --last-name Public >/dev/null'
for round in $(seq 1 100); do
  in_folder "$dir" '
    for i in 1 2 3; do "$B" import "$S" --last-name Public --replace >/dev/null 2>$i.err & eval p$i=$!; done
    for i in 1 2 3; do eval wait \$p$i; echo $? >$i.status; done'
  statuses="$(cat "$dir/1.status") $(cat "$dir/2.status") $(cat "$dir/3.status")"
  [ "$statuses" = "0 0 0" ] || fail "round $round of three: statuses $statuses: $(cat "$dir"/*.err)"
  left=$(others "$dir" PUBLIC.WAG PUBLIC.BAK 1.err 2.err 3.err 1.status 2.status 3.status)
  [ -z "$left" ] || fail "round $round of three: left behind: $left"
done

# 2c. import --replace killed (SIGKILL) at random points, up to 300 times or 8 seconds: each visible
# file as before or as after, never the older backup gone while the wage file is still the old one,
# and the next import finishing or undoing what the killed one left, with no hidden name after it.
dir=$(folder sigkilled)
in_folder "$dir" '"$B" import "$S" --last-name Public >/dev/null && cp PUBLIC.WAG old.wag &&
  "$B" import "$T" --last-name Public --replace >/dev/null && cp PUBLIC.WAG new.wag && printf "older\r\n" >older.bak'
kills=0 hidden=0 placed=0 end=$((SECONDS + 8))
while [ "$kills" -lt 300 ] && [ "$SECONDS" -lt "$end" ]; do
  in_folder "$dir" 'cp old.wag PUBLIC.WAG && cp older.bak PUBLIC.BAK
    "$B" import "$T" --last-name Public --replace >/dev/null 2>&1 & pid=$!
    sleep 0.00$((RANDOM % 10))$((RANDOM % 10)); kill -KILL $pid 2>/dev/null; wait $pid 2>/dev/null; true'
  kills=$((kills + 1))
  wage=X backup=X
  cmp -s "$dir/PUBLIC.WAG" "$dir/old.wag" && wage=old
  cmp -s "$dir/PUBLIC.WAG" "$dir/new.wag" && wage=new
  cmp -s "$dir/PUBLIC.BAK" "$dir/older.bak" && backup=older
  cmp -s "$dir/PUBLIC.BAK" "$dir/old.wag" && backup=old
  case $wage,$backup in
    old,older | new,older | new,old) ;;
    *) fail "kill $kills: PUBLIC.WAG is $wage, PUBLIC.BAK is $backup" ;;
  esac
  [ "$wage" = new ] && placed=$((placed + 1))
  [ -z "$(others "$dir" PUBLIC.WAG PUBLIC.BAK old.wag new.wag older.bak)" ] || hidden=$((hidden + 1))
  in_folder "$dir" '"$B" import "$S" --last-name Public --replace >/dev/null' || fail "kill $kills: the next import failed"
  expected=old.wag
  [ "$wage" = new ] && expected=new.wag
  cmp -s "$dir/PUBLIC.BAK" "$dir/$expected" || fail "kill $kills ($wage,$backup): the next import did not keep $expected"
  left=$(others "$dir" PUBLIC.WAG PUBLIC.BAK old.wag new.wag older.bak)
  [ -z "$left" ] || fail "kill $kills ($wage,$backup): left after the next import: $left"
done
echo "killed imports: $kills kills, $placed after the new file was placed, $hidden left hidden names for the next import" >&2

# 3. The backup of a huge old file, under an address-space limit far below its size (not for a
# build with AddressSanitizer, which reserves more address space than that for itself).
dir=$(folder huge)
in_folder "$dir" 'truncate -s 3G PUBLIC.WAG'
limit='ulimit -v 200000'
if grep -qa __asan_init "$work/bin/benefits"; then limit=:; fi
status=0
out=$(in_folder "$dir" "$limit"' && "$B" import "$S" --last-name Public --replace' 2>&1) || status=$?
[ "$status" = 0 ] || fail "huge: status $status: $out"
[ "$(stat -c %s "$dir/PUBLIC.BAK")" = $((3 << 30)) ] || fail "huge: PUBLIC.BAK is not the old file"

# 4. A file-size limit of 0: a message, status 1, nothing left.
dir=$(folder limit)
status=0
err=$(in_folder "$dir" 'ulimit -f 0 && "$B" import "$S" --last-name Public' 2>&1) || status=$?
[ "$status" = 1 ] || fail "ulimit -f 0: status $status: $err"
[ "$err" = "benefits import: Could not save PUBLIC.WAG: File too large" ] || fail "ulimit -f 0: $err"
[ -z "$(ls -A "$dir")" ] || fail "ulimit -f 0: left behind: $(ls -A "$dir")"

# 5. As root: PUBLIC.WAG is a link another user placed, to a file that is not theirs to change.
if [ "$(id -u)" -eq 0 ]; then
  dir="$work/link"
  mkdir "$dir"
  printf 'root:x:0:0\n' >"$work/some-file"
  ln -s "$work/some-file" "$dir/PUBLIC.WAG"
  chown -h nobody:nogroup "$dir/PUBLIC.WAG"
  status=0
  err=$(cd "$dir" && LC_ALL=C.UTF-8 "$work/bin/benefits" import "$work/statement.xml" --last-name Public --replace 2>&1) ||
    status=$?
  [ "$status" = 1 ] || fail "link: status $status: $err"
  [ "$err" = "benefits import: Could not save PUBLIC.WAG: the symbolic link belongs to another user" ] ||
    fail "link: $err"
  [ "$(cat "$work/some-file")" = "root:x:0:0" ] || fail "link: the link's target was written"
  [ -z "$(others "$dir" PUBLIC.WAG)" ] || fail "link: left behind: $(others "$dir" PUBLIC.WAG)"
fi
# 6. Imports ended by SIGINT, SIGTERM or SIGHUP 0 to 9 ms after they start: the wage file and the
# backup are as before or as after (the older backup kept in the first case), and nothing else
# is left in the folder.
dir=$(folder killed)
in_folder "$dir" '"$B" import "$T" --last-name Public >/dev/null'
new=$(cat "$dir/PUBLIC.WAG")
for round in $(seq 1 120); do
  in_folder "$dir" 'printf "old\r\n" >PUBLIC.WAG && printf "older\r\n" >PUBLIC.BAK'
  signal=$(((round % 3 == 0) ? 2 : (round % 3 == 1) ? 15 : 1))
  delay=$(printf '0.00%d' $((round % 10)))
  in_folder "$dir" '"$B" import "$T" --last-name Public --replace >/dev/null 2>&1 & sleep '"$delay"'; kill -'"$signal"' $! 2>/dev/null; wait $! || true'
  wage=$(cat "$dir/PUBLIC.WAG") backup=$(cat "$dir/PUBLIC.BAK")
  if [ "$wage" = $'old\r' ]; then
    [ "$backup" = $'older\r' ] || fail "killed $round (signal $signal): the older backup is lost"
  else
    [ "$wage" = "$new" ] && [ "$backup" = $'old\r' ] || fail "killed $round (signal $signal): neither before nor after"
  fi
  left=$(others "$dir" PUBLIC.WAG PUBLIC.BAK)
  [ -z "$left" ] || fail "killed $round (signal $signal, after $delay s): left behind: $left"
done

if [ "$(id -u)" -eq 0 ]; then
  # 7. A sticky folder of root's (as /tmp) with a PUBLIC.WAG and PUBLIC.BAK of root's that anyone
  # may write: the user's import is refused before anything is made, each time.
  dir="$work/sticky"
  mkdir "$dir" && chmod 1777 "$dir"
  printf 'old\r\n' >"$dir/PUBLIC.WAG" && printf 'older\r\n' >"$dir/PUBLIC.BAK"
  chmod 666 "$dir/PUBLIC.WAG" "$dir/PUBLIC.BAK"
  for try in 1 2 3; do
    status=0
    err=$(in_folder "$dir" '"$B" import "$S" --last-name Public --replace' 2>&1) || status=$?
    [ "$status" = 1 ] || fail "sticky: status $status: $err"
    [ "$err" = "benefits import: Could not save PUBLIC.WAG: Operation not permitted" ] || fail "sticky: $err"
  done
  [ "$(stat -c %h "$dir/PUBLIC.WAG")" = 1 ] || fail "sticky: PUBLIC.WAG has $(stat -c %h "$dir/PUBLIC.WAG") names"
  [ -z "$(others "$dir" PUBLIC.WAG PUBLIC.BAK)" ] || fail "sticky: left behind: $(others "$dir" PUBLIC.WAG PUBLIC.BAK)"

  # 8. Root replacing a user's wage file leaves it, and its backup, the user's.
  dir=$(folder owned)
  in_folder "$dir" 'printf "old\r\n" >PUBLIC.WAG && chmod 640 PUBLIC.WAG'
  (cd "$dir" && LC_ALL=C.UTF-8 "$work/bin/benefits" import "$work/statement.xml" --last-name Public --replace >/dev/null) ||
    fail "owned: the import as root failed"
  for name in PUBLIC.WAG PUBLIC.BAK; do
    [ "$(stat -c '%U:%G %a' "$dir/$name")" = "nobody:nogroup 640" ] ||
      fail "owned: $name is $(stat -c '%U:%G %a' "$dir/$name") after root's import"
  done
fi
# 9. A wage file's link that leads back to itself through a folder link (dot -> .): refused at
# once as a loop, as the system refuses a plain one, and nothing is left. The timeout only guards
# against a hang.
cases=(
  'ln -s . dot && ln -s dot/PUBLIC.WAG PUBLIC.WAG'
  'ln -s . dot && ln -s dot/dot/dot/PUBLIC.WAG PUBLIC.WAG'
  'ln -s . dot && ln -s dot/. sd && ln -s sd/PUBLIC.WAG PUBLIC.WAG'
  'ln -s PUBLIC.WAG PUBLIC.WAG'
  'ln -s l2 PUBLIC.WAG && ln -s PUBLIC.WAG l2'
)
for i in "${!cases[@]}"; do
  dir=$(folder "loop$i")
  in_folder "$dir" "${cases[$i]}"
  before=$(ls -A "$dir")
  status=0
  err=$(in_folder "$dir" 'timeout -s KILL 20 "$B" import "$S" --last-name Public --replace' 2>&1) || status=$?
  [ "$status" = 1 ] || fail "loop ${cases[$i]}: status $status: $err"
  [ "$err" = "benefits import: Could not save PUBLIC.WAG: Too many levels of symbolic links" ] ||
    fail "loop ${cases[$i]}: $err"
  [ "$(ls -A "$dir")" = "$before" ] || fail "loop ${cases[$i]}: left behind: $(ls -A "$dir")"
done

# 10. A signal the import ignores does not stop it: the wage file is the user's own link to a big
# file on another file system, so that the backup is a copy that takes a while, and SIGHUP under
# nohup, or SIGINT to a job a script started in the background (which ignores it), is sent again
# and again while it runs. The import ends well, the backup the whole old file.
shm=$(mktemp -d /dev/shm/import-files-e2e.XXXXXX)
trap 'rm -rf "$work" "$shm"' EXIT
[ "$(id -u)" -ne 0 ] || chown nobody:nogroup "$shm"
far=$(folder far)
in_folder "$far" 'truncate -s 512M PUBLIC.WAG'
for run in 'nohup "$B" import "$S" --last-name Public --replace >out 2>&1 & signal=HUP' \
           '"$B" import "$S" --last-name Public --replace >out 2>&1 & signal=INT'; do
  rm -f "$shm"/*
  in_folder "$shm" 'ln -s "'"$far"'/PUBLIC.WAG" PUBLIC.WAG'
  status=0
  in_folder "$shm" "$run"'
    pid=$!
    # Not before the program runs, with the signal ignored by then.
    until [ "$(readlink /proc/$pid/exe)" = "$B" ] || ! kill -0 $pid 2>/dev/null; do sleep 0.01; done
    while kill -0 $pid 2>/dev/null; do kill -$signal $pid 2>/dev/null; sleep 0.05; done
    wait $pid' || status=$?
  [ "$status" = 0 ] || fail "ignored signal ($run): status $status: $(cat "$shm/out")"
  [ "$(stat -c %s "$shm/PUBLIC.BAK")" = $((512 << 20)) ] || fail "ignored signal ($run): PUBLIC.BAK is not the old file"
  grep -q "^Wrote PUBLIC.WAG" "$shm/out" || fail "ignored signal ($run): $(cat "$shm/out")"
  truncate -s 512M "$far/PUBLIC.WAG"
done

echo "import files: ok as $(id -un)${as_user[*]:+ -> nobody}" >&2
