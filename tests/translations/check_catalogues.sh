#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
# The catalogues against the texts in the code: lupdate, run over copies of
# them as `update_translations` runs it, finds no text that is new (and so
# untranslated) and none that the code no longer has, every message of
# every catalogue is finished, and each keeps its source's place markers.
#   check_catalogues.sh LUPDATE LRELEASE TS_FILE... -- SOURCE...
set -euo pipefail
lupdate=$1 lrelease=$2
shift 2
ts_files=()
while [[ $1 != -- ]]; do
  ts_files+=("$1")
  shift
done
shift
sources=("$@")

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
copies=()
for ts in "${ts_files[@]}"; do
  cp "$ts" "$scratch/"
  copies+=("$scratch/$(basename "$ts")")
done
# Without -no-obsolete, so that a text gone from the code shows as vanished.
"$lupdate" -silent -locations none "${sources[@]}" -ts "${copies[@]}" >"$scratch/lupdate.log" 2>&1 ||
  fail "lupdate: $(cat "$scratch/lupdate.log")"

problems=0
for copy in "${copies[@]}"; do
  name=$(basename "$copy")
  # Each message's context, source and state, one line a message.
  while IFS=$'\t' read -r context source state; do
    case $state in
      unfinished) echo "$name: [$context] \"$source\" is not translated" ;;
      vanished | obsolete) echo "$name: [$context] \"$source\" is no longer in the code" ;;
      *) continue ;;
    esac
    problems=$((problems + 1))
  done < <(awk '
    /<name>/ { sub(/.*<name>/, ""); sub(/<\/name>.*/, ""); context = $0 }
    /<source>/ { sub(/.*<source>/, ""); sub(/<\/source>.*/, ""); source = $0 }
    /<translation/ {
      state = "done"
      if (match($0, /type="[a-z]+"/)) state = substr($0, RSTART + 6, RLENGTH - 7)
      printf "%s\t%s\t%s\n", context, source, state
    }' "$copy")
  report=$("$lrelease" "$copy" -qm "$scratch/${name%.ts}.qm" 2>&1) || fail "lrelease $name: $report"
  grep -qE 'Generated [1-9][0-9]* translation\(s\) \([0-9]+ finished and 0 unfinished\)' <<<"$report" ||
    fail "lrelease $name: $report"
done
/usr/bin/python3 "$(dirname "$0")/check_placeholders.py" "${ts_files[@]}" || fail "place markers above"
if ((problems > 0)); then
  fail "$problems message(s) out of step with the code. Run
  cmake --build build --target update_translations
then translate what is new in translations/*.ts (Qt Linguist, or by hand)."
fi
echo "PASS: ${#copies[@]} catalogues match the code, every message translated"
