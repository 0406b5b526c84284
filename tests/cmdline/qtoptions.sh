#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
# Qt's own options are not refused but reach Qt: with them the game starts.
# -platform offscreen on a machine with no display can only work if Qt got
# it. The game is ended by a signal once Qt has loaded its platform plugin.
#   qtoptions.sh PROGRAM
set -euo pipefail
# shellcheck source=starts.sh
source "$(dirname "$0")/starts.sh"
program=$1
scratch=$(mktemp -d)
pid=
trap '[[ -n $pid ]] && kill -9 "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
failed=0

# Environment | arguments
cases=(
  "-u QT_QPA_PLATFORM|-platform offscreen"
  "QT_QPA_PLATFORM=offscreen|-style Fusion"
  "QT_QPA_PLATFORM=offscreen|-style=Fusion -reverse --qwindowgeometry 377x313+10+10 -name bingo -display :0"
  "-u QT_QPA_PLATFORM|-platform OFFSCREEN"
  "QT_QPA_PLATFORM=offscreen:fontconfig|"
  "QT_QPA_PLATFORM=garbage|-platform offscreen"
  "QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 QT_FONT_DPI=192|"
)
for row in "${cases[@]}"; do
  IFS='|' read -r environment args <<<"$row"
  # shellcheck disable=SC2086 # one word per argument
  if ! starts 'libqoffscreen\.so' -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
    $environment LANG=C.UTF-8 "$program" $args; then
    echo "FAIL: bingo $args ($environment) did not start (status $status): $(cat "$scratch/out" "$scratch/err")" >&2
    failed=1
  fi
done
((failed == 0)) && echo "PASS: Qt's options reach Qt"
exit "$failed"
