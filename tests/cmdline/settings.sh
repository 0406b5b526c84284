#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
# Settings Qt would crash, hang or abort on, or that would leave a window
# nobody can use, are refused before Qt starts: one line on standard error
# naming the setting and what would work, nothing on standard output, exit
# status 1, in a moment, with no display and on an X server alike, in the
# player's language where the game has it. A screen of 8-bit colour is
# refused the same way; the settings beside the refused ones start the game
# on X.
#   settings.sh PROGRAM
set -euo pipefail
# shellcheck source=starts.sh
source "$(dirname "$0")/starts.sh"
program=$1
scratch=$(mktemp -d)
servers=()
pid=
# shellcheck disable=SC2154 # s is the trap's own loop variable
trap '[[ -n $pid ]] && kill -9 "$pid" 2>/dev/null; for s in "${servers[@]}"; do kill "$s" 2>/dev/null; done; rm -rf "$scratch"' EXIT
failed=0

# An X server of its own, the display it took named in $display.
start_x() { # start_x SCREEN
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 "$1" -nolisten tcp -noreset >"$scratch/xvfb.log" 2>&1 &
  servers+=($!)
  local number=
  read -r -t 10 number <&"$fd" || true
  exec {fd}>&-
  [[ -n $number ]] || { echo "FAIL: Xvfb $1 did not start: $(cat "$scratch/xvfb.log")" >&2; exit 1; }
  display=:$number
}
start_x 1280x1024x24
colour=$display
start_x 640x480x8
grey=$display

head -c 1048577 /dev/zero | tr '\0' ' ' >"$scratch/huge.qss"
mkfifo "$scratch/pipe.qss"
long=$(head -c 100000 /dev/zero | tr '\0' x)
scales="from 0.5 to 51 times"
platforms="*; this Qt has *offscreen*xcb*"
nb=$'\xc2\xa0' # French puts a no-break space inside « » and before : and ;

# Environment | arguments | the one line on standard error, a glob; @LONG@
# is a name of 100 kB, @DIR@ a folder of the test's files.
# shellcheck disable=SC1111 # the German quotes are the catalogue's own
cases=(
  "QT_SCALE_FACTOR=-1||bingo: QT_SCALE_FACTOR='-1' cannot work: *$scales"
  "QT_SCALE_FACTOR=0||bingo: QT_SCALE_FACTOR='0' cannot work: *$scales"
  "QT_SCALE_FACTOR=nan||bingo: QT_SCALE_FACTOR='nan' cannot work: *$scales"
  "QT_SCALE_FACTOR=inf||bingo: QT_SCALE_FACTOR='inf' cannot work: *$scales"
  "QT_SCALE_FACTOR=1e308||bingo: QT_SCALE_FACTOR='1e308' cannot work: *$scales"
  "QT_SCALE_FACTOR=0.01||bingo: QT_SCALE_FACTOR='0.01' cannot work: *$scales"
  "QT_SCALE_FACTOR=1000||bingo: QT_SCALE_FACTOR='1000' cannot work: *$scales"
  "QT_SCREEN_SCALE_FACTORS=1000||bingo: QT_SCREEN_SCALE_FACTORS entry '1000' cannot work: *from 0.5 to 51"
  "QT_FONT_DPI=100000||bingo: QT_FONT_DPI='100000' cannot work: *from 48 to 4896"
  "QT_SCALE_FACTOR=40 QT_FONT_DPI=960||bingo: QT_SCALE_FACTOR=40 and QT_FONT_DPI=960 together scale the game's windows 400 times: *$scales"
  "QT_QPA_PLATFORM=garbage||bingo: QT_QPA_PLATFORM 'garbage': there is no platform 'garbage'$platforms"
  "QT_QPA_PLATFORM=@LONG@||bingo: QT_QPA_PLATFORM 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...'$platforms"
  "|-platform garbage|bingo: -platform 'garbage': there is no platform 'garbage'$platforms"
  "|-platform @LONG@|bingo: -platform 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...'$platforms"
  "QT_QPA_PLATFORM=offscreen|-platform garbage|bingo: -platform 'garbage'$platforms"
  "|-stylesheet /dev/zero|bingo: -stylesheet '/dev/zero' cannot work: it is not a regular file"
  "|-stylesheet=/dev/zero|bingo: -stylesheet '/dev/zero' cannot work: it is not a regular file"
  "|-stylesheet @DIR@/pipe.qss|bingo: -stylesheet '*' cannot work: it is not a regular file"
  "|-stylesheet @DIR@/huge.qss|bingo: -stylesheet '*' cannot work: a style sheet is at most 1024 kB"
  "|-stylesheet @DIR@/missing.qss|bingo: -stylesheet '*' cannot work: it cannot be read (No such file or directory)"
  # The player's language; setting names and values as typed.
  "LANGUAGE=de QT_SCALE_FACTOR=0||bingo: QT_SCALE_FACTOR=„0“ kann nicht funktionieren: *Faktor von 0.5 bis 51 skalieren"
  "LANG=de_DE.UTF-8|-platform garbage|bingo: -platform „garbage“: es gibt keine Plattform „garbage“; dieses Qt hat *xcb*"
  "LANGUAGE=fr QT_FONT_DPI=100000||bingo${nb}: QT_FONT_DPI=«${nb}100000${nb}» ne peut pas fonctionner${nb}: *de 48 à 4896"
  "LANGUAGE=fr|-stylesheet /dev/zero|bingo${nb}: -stylesheet «${nb}/dev/zero${nb}» ne peut pas fonctionner${nb}: ce n’est pas un fichier ordinaire"
  "LANGUAGE=es QT_SCALE_FACTOR=40 QT_FONT_DPI=960||bingo: QT_SCALE_FACTOR=40 y QT_FONT_DPI=960 dan juntos a las ventanas del juego una escala de 400: la escala va de 0.5 a 51"
  "LANGUAGE=it QT_QPA_PLATFORM=garbage||bingo: QT_QPA_PLATFORM «garbage»: non esiste la piattaforma «garbage»; questo Qt ha *xcb*"
  "LANGUAGE=nl QT_SCREEN_SCALE_FACTORS=1000||bingo: QT_SCREEN_SCALE_FACTORS-item '1000' kan niet werken: *getal van 0.5 tot en met 51"
  "LANG=pt_BR.UTF-8|-stylesheet @DIR@/huge.qss|bingo: -stylesheet '*' não pode funcionar: uma folha de estilo tem no máximo 1024 kB"
)
refused() { # refused DISPLAY ENVIRONMENT ARGUMENTS LINE
  local on=$1 environment=$2 args=$3 want_err=$4 status=0
  environment=${environment//@LONG@/$long}
  args=${args//@LONG@/$long}
  args=${args//@DIR@/$scratch}
  # shellcheck disable=SC2086 # one word per setting and argument
  timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
    LANG=C.UTF-8 ${on:+DISPLAY=$on} $environment "$program" $args >"$scratch/out" 2>"$scratch/err" || status=$?
  lines=$(wc -l <"$scratch/err")
  got_err=$(head -c 400 "$scratch/err")
  shown="${on:-no display}: ${environment:0:60} ${args:0:60}"
  # shellcheck disable=SC2053 # the wanted line is a pattern
  if [[ $status != 1 || $lines != 1 || -s $scratch/out || $got_err != $want_err ]]; then
    echo "FAIL: $shown: status $status (want 1), $lines lines on stderr (want 1):" \
      "'$got_err' (want '$want_err'), stdout '$(head -c 200 "$scratch/out")'" >&2
    failed=1
  fi
}
for row in "${cases[@]}"; do
  IFS='|' read -r environment args want_err <<<"$row"
  for on in "" "$colour"; do
    refused "$on" "$environment" "$args" "$want_err"
  done
done
# A screen whose colours the game cannot draw, by itself and named.
refused "$grey" "" "" "bingo: the X screen '$grey' shows 8-bit colour, which the game cannot draw: *15-bit colour or more"
refused "" "" "-display $grey" "bingo: the X screen '$grey' shows 8-bit colour, *"
# shellcheck disable=SC1111 # the German quotes are the catalogue's own
refused "$grey" "LANGUAGE=de" "" "bingo: der X-Bildschirm „$grey“ zeigt 8-Bit-Farbe, *mit 15-Bit-Farbe oder mehr"
refused "$grey" "LANGUAGE=fr" "" "bingo${nb}: l’écran X «${nb}$grey${nb}» affiche des couleurs sur 8${nb}bits, *"

# The neighbours start the game on X: once Qt has loaded its X platform it
# is ended by a signal.
echo 'QLabel { color: black; }' >"$scratch/game.qss"
neighbours=(
  "$colour|QT_SCALE_FACTOR=2|"
  "$colour|QT_SCALE_FACTOR=0.5|"
  "$colour|QT_SCREEN_SCALE_FACTORS=1.5;2|"
  "$colour|QT_FONT_DPI=192|"
  "$colour|QT_SCALE_FACTOR=0.5 QT_SCREEN_SCALE_FACTORS=2|"
  "$colour||-platform xcb"
  "$colour|QT_QPA_PLATFORM=XCB|"
  "$colour||-stylesheet @DIR@/game.qss"
  "$grey||-display $colour"
)
for row in "${neighbours[@]}"; do
  IFS='|' read -r on environment args <<<"$row"
  args=${args//@DIR@/$scratch}
  # shellcheck disable=SC2086 # one word per setting and argument
  if ! starts 'libqxcb\.so' -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
    LANG=C.UTF-8 DISPLAY="$on" $environment "$program" $args; then
    echo "FAIL: $environment $args on $on did not start: $(head -c 300 "$scratch/err")" >&2
    failed=1
  fi
done
((failed == 0)) && echo "PASS: unworkable settings refused with one line, their neighbours start"
exit "$failed"
