#!/usr/bin/env bash
# Names the running processes that carry a mark, one "PID COMMAND LINE" a line, leaving out this
# script and the processes it runs under. The mark is kept by everything a marked process starts,
# also a daemon that init has adopted after its parent ended, so it finds what a run left behind
# and nothing of another run's.
#   marked-processes.sh NAME=VALUE   the environment it was started with holds NAME=VALUE
#   marked-processes.sh --limit N    its soft limit on real-time CPU time (ulimit -R) is N, a mark
#                                    that also outlives an environment made anew (env -i)
# Only builtins read /proc, so that this script starts no process of its own to be found.
set -u
if [ "${1:-}" = --limit ] && [ -n "${2:-}" ]; then
  limit=$2
elif [[ ${1:-} == ?*=* ]]; then
  mark=$1
else
  echo "usage: marked-processes.sh NAME=VALUE | --limit N" >&2
  exit 2
fi

declare -A callers=()
pid=$$
while [ -n "$pid" ] && [ "$pid" != 0 ] && [ -z "${callers[$pid]:-}" ]; do
  callers[$pid]=1
  stat=
  read -r stat 2>/dev/null <"/proc/$pid/stat" || true
  read -ra fields <<<"${stat##*) }"  # the name before it, in parentheses, may hold blanks
  pid=${fields[1]:-}
done

has_mark() {  # /proc/PID
  local entry what soft
  if [ -n "${limit:-}" ]; then
    while read -r entry; do
      what=${entry%%  *}
      [ "$what" = "Max realtime timeout" ] || continue
      read -r _ _ _ soft _ <<<"$entry"
      [ "$soft" = "$limit" ]
      return
    done 2>/dev/null <"$1/limits"
    return 1
  fi
  while IFS= read -r -d '' entry; do
    [ "$entry" != "$mark" ] || return 0
  done 2>/dev/null <"$1/environ"
  return 1
}

for dir in /proc/[0-9]*; do
  pid=${dir#/proc/}
  [ -z "${callers[$pid]:-}" ] || continue
  has_mark "$dir" || continue
  args=()
  mapfile -d '' -t args 2>/dev/null <"$dir/cmdline"
  # One that has ended since (or a zombie, ended and not yet reaped) is no longer there to be named.
  [ ${#args[@]} -eq 0 ] || echo "$pid ${args[*]}"
done
exit 0
