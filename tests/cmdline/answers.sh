#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
# Each informing option answers, and anything else is refused, on a machine
# with no display at all: the program must never get as far as opening one.
# With nothing to refuse it says that it needs a graphical session. All of it
# in the player's language where the game has a catalogue, before any
# QApplication exists; option names and the program's name as typed.
#   answers.sh PROGRAM VERSION LANGUAGES   (the build's, "de fr ...")
set -euo pipefail
program=$1 version=$2 languages=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Where no Wayland display is, so that the only reasons are known ones.
mkdir -m 700 "$scratch/runtime"
failed=0

# Locale | arguments | status | first line of standard output | standard error
nb=$'\xc2\xa0' # French puts a no-break space inside « » and before : and ;
nowhere="DISPLAY is not set; the Wayland display \"wayland-0\" does not answer"
# shellcheck disable=SC1111 # the German quotes are the catalogue's own
cases=(
  "LANG=C.UTF-8|--help|0|Usage: bingo [options]|"
  "LANG=C.UTF-8|-h|0|Usage: bingo [options]|"
  "LANG=C.UTF-8|--version|0|bingo $version|"
  "LANG=C.UTF-8|-v|0|bingo $version|"
  "LANG=C.UTF-8|--frobnicate|1||bingo: unknown option '--frobnicate' (see 'bingo --help')"
  "LANG=C.UTF-8|somefile|1||bingo: unexpected argument 'somefile' (see 'bingo --help')"
  "LANG=C.UTF-8|-style|1||bingo: missing value after '-style' (see 'bingo --help')"
  "LANG=C.UTF-8||1||bingo: needs a graphical session to start ($nowhere)"
  # English first in the list is English, a catalogue after it or not.
  "LANGUAGE=en:de LANG=de_DE.UTF-8|--frobnicate|1||bingo: unknown option '--frobnicate' (see 'bingo --help')"
  "LANG=sv_SE.UTF-8|--help|0|Usage: bingo [options]|"
  "LANGUAGE=de|--help|0|Aufruf: bingo [Optionen]|"
  "LANG=de_AT.UTF-8|--frobnicate|1||bingo: unbekannte Option „--frobnicate“ (siehe „bingo --help“)"
  "LC_ALL=de_DE.UTF-8|--version=2|1||bingo: unerwarteter Wert nach „--version“ (siehe „bingo --help“)"
  "LANGUAGE=de||1||bingo: braucht zum Starten eine grafische Sitzung (DISPLAY ist nicht gesetzt; die Wayland-Anzeige „wayland-0“ antwortet nicht)"
  "LANGUAGE=fr|--help|0|Utilisation${nb}: bingo [options]|"
  "LANGUAGE=fr|somefile|1||bingo${nb}: argument inattendu «${nb}somefile${nb}» (voir «${nb}bingo --help${nb}»)"
  "LANGUAGE=fr||1||bingo${nb}: une session graphique est nécessaire pour démarrer (DISPLAY n’est pas défini${nb}; l’affichage Wayland «${nb}wayland-0${nb}» ne répond pas)"
  "LANGUAGE=es|--help|0|Uso: bingo [opciones]|"
  "LANGUAGE=es|-style|1||bingo: falta un valor tras «-style» (consulte «bingo --help»)"
  "LANGUAGE=es||1||bingo: necesita una sesión gráfica para iniciarse (DISPLAY no está definida; la pantalla Wayland «wayland-0» no responde)"
  "LANGUAGE=it|--help|0|Uso: bingo [opzioni]|"
  "LANGUAGE=it|--frobnicate|1||bingo: opzione sconosciuta «--frobnicate» (vedi «bingo --help»)"
  "LANGUAGE=it||1||bingo: serve una sessione grafica per l’avvio (DISPLAY non è impostata; il display Wayland «wayland-0» non risponde)"
  "LANGUAGE=nl|--help|0|Gebruik: bingo [opties]|"
  "LANGUAGE=nl|--frobnicate|1||bingo: onbekende optie '--frobnicate' (zie 'bingo --help')"
  "LANGUAGE=nl||1||bingo: heeft een grafische sessie nodig om te starten (DISPLAY is niet ingesteld; het Wayland-beeldscherm 'wayland-0' reageert niet)"
  "LANG=pt_BR.UTF-8|--help|0|Uso: bingo [opções]|"
  "LANG=pt_BR.UTF-8|somefile|1||bingo: argumento inesperado 'somefile' (veja 'bingo --help')"
  "LANG=pt_BR.UTF-8||1||bingo: precisa de uma sessão gráfica para iniciar (DISPLAY não está definida; o display Wayland 'wayland-0' não responde)"
  # The version is the same in every language.
  "LANGUAGE=pt_BR|--version|0|bingo $version|"
)
run() { # run LOCALE ARGUMENTS...: the program with that locale and no display
  local locale=$1
  shift
  # shellcheck disable=SC2086 # one word per setting
  timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM \
    -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG XDG_RUNTIME_DIR="$scratch/runtime" $locale "$program" "$@"
}
for row in "${cases[@]}"; do
  IFS='|' read -r locale args want_status want_out want_err <<<"$row"
  status=0
  # shellcheck disable=SC2086 # one word per argument
  run "$locale" $args >"$scratch/out" 2>"$scratch/err" || status=$?
  got_out=$(head -n 1 "$scratch/out")
  got_err=$(cat "$scratch/err")
  if [[ $status != "$want_status" || $got_out != "$want_out" || $got_err != "$want_err" ]]; then
    echo "FAIL: $locale bingo $args: status $status (want $want_status)," \
      "stdout '$got_out' (want '$want_out'), stderr '$got_err' (want '$want_err')" >&2
    failed=1
  fi
  # A refusal is one line, and an answer says it all on standard output.
  if [[ $want_status == 0 ]] && (($(wc -l <"$scratch/out") < 1)); then
    echo "FAIL: $locale bingo $args printed no whole line" >&2
    failed=1
  fi
done
# Every language of the build has its own cases above.
for language in $languages; do
  printf '%s\n' "${cases[@]}" | grep -qE "^(LANGUAGE=$language|LANG=${language}[._])" ||
    { echo "FAIL: no case above answers in '$language', one of the game's languages" >&2; failed=1; }
done
# Usage lists the two options, by their names in every language.
for language in C $languages; do
  locale=LANGUAGE=$language
  [[ $language == C ]] && locale=LANG=C.UTF-8
  run "$locale" --help >"$scratch/out"
  for option in '-h, --help' '-v, --version'; do
    grep -qF -- "$option" "$scratch/out" || { echo "FAIL: $locale --help does not list $option" >&2; failed=1; }
  done
done
((failed == 0)) && echo "PASS: command line with no display"
exit "$failed"
