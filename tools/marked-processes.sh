#!/usr/bin/env bash
# Names the running processes whose environment holds NAME=VALUE, one "PID COMMAND LINE" a line,
# leaving out this script and the processes it runs under. The tests mark what they start this
# way: a process keeps the environment it was started with, also a daemon that init has adopted
# after its parent ended, so the mark finds what a run left behind and nothing of another run's.
# Only builtins read /proc, so that no process of this script's own shows up.
# usage: marked-processes.sh NAME=VALUE
set -u
mark=${1:?usage: marked-processes.sh NAME=VALUE}

declare -A callers=()
pid=$$
while [ -n "$pid" ] && [ "$pid" != 0 ] && [ -z "${callers[$pid]:-}" ]; do
  callers[$pid]=1
  stat=
  read -r stat 2>/dev/null <"/proc/$pid/stat" || true
  read -ra fields <<<"${stat##*) }"  # the name before it, in parentheses, may hold blanks
  pid=${fields[1]:-}
done

for dir in /proc/[0-9]*; do
  pid=${dir#/proc/}
  [ -z "${callers[$pid]:-}" ] || continue
  found=
  while IFS= read -r -d '' entry; do
    if [ "$entry" = "$mark" ]; then
      found=1
      break
    fi
  done 2>/dev/null <"$dir/environ"
  [ -n "$found" ] || continue
  args=()
  mapfile -d '' -t args 2>/dev/null <"$dir/cmdline"
  # It may have ended since; then it is no longer there to be named.
  [ ${#args[@]} -eq 0 ] || echo "$pid ${args[*]}"
done
