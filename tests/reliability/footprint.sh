#!/usr/bin/env bash
# One whole game of the real program under strace, in a desktop session like
# a login gives (X display, runtime folder, a session bus where dbus-daemon is
# installed): it writes no file anywhere, opens no internet socket, talks
# only to the X display and the session bus, and starts no other program.
#   footprint.sh path/to/bingo
set -eu
bingo=$1
here=$(dirname "$0")
source "$here/../e2e/desktop.sh"

desktop_start
scratch=$DESKTOP_SCRATCH
bus_pid=
pid=
stop() {
  local p
  for p in $pid $bus_pid; do
    kill "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  desktop_stop
}
trap stop EXIT

# A login session has these; without them Qt and libdbus fall back to making
# /tmp/runtime-$USER and to starting dbus-launch, neither of them the game's doing.
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR=$scratch/runtime
bus=$scratch/bus
export DBUS_SESSION_BUS_ADDRESS=unix:path=$bus
if command -v dbus-daemon >/dev/null; then
  dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" >"$scratch/bus.log" 2>&1 &
  bus_pid=$!
  for _ in $(seq 500); do
    [[ -S $bus ]] && break
    sleep 0.01
  done
  [[ -S $bus ]] || desktop_fail "no session bus"
fi

# Earlier runs under a faked clock can leave the font caches out of date, and
# fontconfig would then rewrite them, as it would for any program.
fc-cache

# LeakSanitizer cannot work under ptrace; the other suites look for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0:verify_asan_link_order=0"
log=$scratch/trace
traced_env=()
desktop_faster 10
for v in "${DESKTOP_FASTER[@]:1}"; do
  traced_env+=(-E "$v")
done
strace -ff -qq -s 200 -o "$log" -e trace=%file,%network,%desc,%process,%ipc \
  "${traced_env[@]}" "$bingo" >"$scratch/bingo.log" 2>&1 &
pid=$!

choose=$(desktop_wait_window "Choose Numbers" 60)
desktop_keys "$choose" alt+r alt+p
play=$(desktop_wait_window "Play Bingo!" 30)
# Rows 2 to 4 only: a box opens over rows 0 and 1, and a click there could answer it.
left=(216 264 312 360 408)
top=(290 335 380)
box=
for _ in $(seq 100); do
  for k in 0 1 2 3 4; do
    for r in 0 1 2; do
      desktop_click "$play" "${left[k]}" "${top[r]}"
    done
  done
  desktop_has_window Winner && box=Winner
  desktop_has_window Loser && box=Loser
  [[ -n $box ]] && break
done
[[ -n $box ]] || desktop_fail "no game won"
desktop_keys "$(desktop_wait_window "$box")" Return
desktop_keys "$(desktop_wait_window Continue)" Return
choose=$(desktop_wait_window "Choose Numbers")
desktop_keys "$choose" alt+p
play=$(desktop_wait_window "Play Bingo!")
desktop_keys "$play" alt+e
desktop_wait_exit "$pid" 60
pid=
[[ $DESKTOP_STATUS == 0 ]] || { cat "$scratch/bingo.log" >&2; desktop_fail "exit status $DESKTOP_STATUS"; }

cat "$log".* >"$scratch/all"
display=${DISPLAY#:}
display=${display%%.*}
fail=0
report() { # report "what" lines
  [[ -z $2 ]] && return 0
  echo "FAIL: $1:" >&2
  echo "$2" | head -n 20 >&2
  fail=1
}
# The clock-speeding library keeps its clock in shared memory of its own,
# made before the game's code runs.
faketime_own='"/dev/shm/(faketime_shm_[0-9]+|sem\.faketime_sem_[0-9]+|sem\.[A-Za-z0-9]{6})"'
writes=$(grep -E '^(open|openat|openat2|creat)\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND).*\) += [0-9]+' "$scratch/all" \
  | grep -Ev "$faketime_own" || true)
report "files opened for writing" "$writes"
changes=$(grep -E '^(mkdir|mkdirat|rename|renameat|renameat2|unlink|unlinkat|rmdir|link|linkat|symlink|symlinkat|truncate|chmod|fchmodat|chown|lchown|fchownat|utime|utimes|utimensat|futimesat|mknod|mknodat|setxattr|lsetxattr|removexattr|lremovexattr)\(.*\) += 0$' "$scratch/all" \
  | grep -Ev "$faketime_own" || true)
report "files created, changed or removed" "$changes"
report "sockets other than local ones" "$(grep -E '^socket\(' "$scratch/all" | grep -v '^socket(AF_UNIX' || true)"
report "listening sockets" "$(grep -E '^(bind|listen)\(' "$scratch/all" || true)"
allowed="sun_path=@?\"(/tmp/\.X11-unix/X$display|$bus)\""
report "connections elsewhere" "$(grep -E '^(connect|sendto|sendmsg)\(.*sa_family=' "$scratch/all" | grep -Ev "$allowed" || true)"
report "other programs started" "$(grep -E '^execve\(' "$scratch/all" | grep -Fv "execve(\"$bingo\"" || true)"
report "processes forked" "$(grep -E '^(fork|vfork)\(|^clone3?\(' "$scratch/all" | grep -v CLONE_THREAD || true)"
# Qt tries the X shared memory extension with a private System V segment:
# memory, not a file, but it must be gone when the game is.
kept=
for id in $(sed -n 's/^shmget(IPC_PRIVATE, .*) += \([0-9]*\)$/\1/p' "$scratch/all"); do
  grep -qE "^shmctl\($id, IPC_RMID" "$scratch/all" || kept+="segment $id "
done
report "shared memory left behind" "$kept"
report "named shared memory" "$(grep -E '^shmget\(' "$scratch/all" | grep -v '^shmget(IPC_PRIVATE' || true)"
((fail == 0)) || exit 1

opened=$(grep -cE '^(open|openat)\(.*\) += [0-9]+' "$scratch/all")
echo "one game ($box), $(ls "$log".* | wc -l) threads: $opened files opened, all read-only;"
echo "shared memory segments, all removed: $(grep -c '^shmget(' "$scratch/all")"
echo "connections: $(grep -E '^connect\(.*\) += 0$' "$scratch/all" | grep -oE 'sun_path=[^}]*' | sort | uniq -c | tr -s ' ' | paste -sd ';')"
