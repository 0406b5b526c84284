#!/usr/bin/env bash
# Each informing option answers, and anything else is refused, on a machine
# with no display at all: the program must never get as far as opening one.
#   nodisplay.sh PROGRAM VERSION
set -euo pipefail
program=$1 version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

# Arguments | status | first line of standard output | standard error
cases=(
  "--help|0|Usage: bingo [options]|"
  "-h|0|Usage: bingo [options]|"
  "--version|0|bingo $version|"
  "-v|0|bingo $version|"
  "--frobnicate|1||bingo: unknown option '--frobnicate' (see 'bingo --help')"
  "somefile|1||bingo: unexpected argument 'somefile' (see 'bingo --help')"
)
for row in "${cases[@]}"; do
  IFS='|' read -r args want_status want_out want_err <<<"$row"
  status=0
  # shellcheck disable=SC2086 # one word per argument
  timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" $args \
    >"$scratch/out" 2>"$scratch/err" || status=$?
  got_out=$(head -n 1 "$scratch/out")
  got_err=$(cat "$scratch/err")
  if [[ $status != "$want_status" || $got_out != "$want_out" || $got_err != "$want_err" ]]; then
    echo "FAIL: bingo $args: status $status (want $want_status)," \
      "stdout '$got_out' (want '$want_out'), stderr '$got_err' (want '$want_err')" >&2
    failed=1
  fi
  # A refusal is one line, and an answer says it all on standard output.
  if [[ $want_status == 0 ]] && (($(wc -l <"$scratch/out") < 1)); then
    echo "FAIL: bingo $args printed no whole line" >&2
    failed=1
  fi
done
# Usage lists the two options.
timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help >"$scratch/out"
for option in '-h, --help' '-v, --version'; do
  grep -qF -- "$option" "$scratch/out" || { echo "FAIL: --help does not list $option" >&2; failed=1; }
done
((failed == 0)) && echo "PASS: command line with no display"
exit "$failed"
