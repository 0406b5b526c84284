# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
# shellcheck shell=bash
# What the command-line tests ask of a start that must work: sourced.

# starts PLUGIN ENV-WORDS... PROGRAM ARGUMENTS...
# Runs `env ENV-WORDS... PROGRAM ARGUMENTS...` in the background until the
# game has loaded Qt's platform plugin PLUGIN (a pattern of its file name),
# which it does only once it is past its own checks and Qt has taken what
# it was given, and then ends it with a signal. True when it got there and
# wrote no line of its own ("bingo: ..."). Its output is left in
# $scratch/out and $scratch/err and its exit status in $status; $pid names
# it while it runs, for the caller's trap.
# shellcheck disable=SC2034,SC2154 # $scratch is the caller's folder, $status its to read
starts() {
  local plugin=$1 started=no
  shift
  env "$@" >"$scratch/out" 2>"$scratch/err" &
  pid=$!
  for _ in $(seq 1000); do
    kill -0 "$pid" 2>/dev/null || break
    if grep -q "$plugin" "/proc/$pid/maps" 2>/dev/null; then
      started=yes
      break
    fi
    sleep 0.01
  done
  kill -TERM "$pid" 2>/dev/null || true
  status=0
  wait "$pid" || status=$?
  pid=
  [[ $started == yes ]] && ! grep -q '^bingo:' "$scratch/err"
}
