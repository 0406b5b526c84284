#!/usr/bin/env bash
# The real program on a private desktop picks its language from the locale
# as a desktop session hands it over (LANGUAGE, LC_ALL, LC_MESSAGES, LANG),
# and a German player plays a whole game in German: the German access keys
# deal, play and answer "Noch einmal spielen?" with Ja, and Ende leaves.
#   locale.sh PATH-TO-BINGO [FOLDER]   (pictures of the German game to FOLDER)
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/bingo.sh"
bingo_begin "$1"
shots=${2:-}

# The mapped window with exactly this title, if any. Unlike xdotool's own
# search, which sees a title outside ASCII in the C locale's escapes, its
# window names are UTF-8.
titled() { # titled TITLE
  local id
  for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    if [[ $(xdotool getwindowname "$id" 2>/dev/null) == "$1" ]]; then
      echo "$id"
      return 0
    fi
  done
}

# desktop_wait_window for any title.
wait_titled() { # wait_titled TITLE
  local id i
  for i in $(seq 1000); do
    id=$(titled "$1")
    if [[ -n $id ]]; then
      echo "$id"
      return 0
    fi
    sleep 0.01
  done
  desktop_fail "no window '$1' within 10s"
}

# Starts the game with exactly these locale variables and waits for the
# card window under TITLE: sets BINGO_PID and BINGO_CHOOSER.
start_in() { # start_in TITLE [fast] VARIABLE=VALUE...
  local title=$1 launcher=(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG
    QT_QPA_PLATFORM=xcb "XDG_RUNTIME_DIR=$DESKTOP_SCRATCH")
  shift
  if [[ ${1:-} == fast ]]; then
    desktop_faster "$BINGO_SPEED"
    launcher+=("${DESKTOP_FASTER[@]:1}")
    shift
  fi
  desktop_launch "${launcher[@]}" "$@" "$BINGO"
  BINGO_PID=$DESKTOP_PID
  BINGO_CHOOSER=$(wait_titled "$title")
}

shoot() { # shoot WINDOW NAME
  [[ -z $shots ]] || desktop_shot "$1" "$shots/$2.png"
}

echo "== the locale picks the language"
while IFS='|' read -r title variables; do
  read -r -a variables <<<"$variables"
  start_in "$title" "${variables[@]}"
  echo "${variables[*]}: '$title'"
  desktop_click "$BINGO_CHOOSER" $BINGO_CHOOSER_EXIT
  bingo_check_ended "Exit under ${variables[*]}"
done <<'ROWS'
Zahlen wählen|LANG=de_DE.UTF-8
Zahlen wählen|LANG=de_AT.UTF-8
Choix des numéros|LC_ALL=fr_FR.UTF-8 LANG=de_DE.UTF-8
Elige tus números|LANGUAGE=es_ES:de LANG=de_DE.UTF-8
Scegli i numeri|LC_MESSAGES=it_IT.UTF-8 LANG=C.UTF-8
Kies je nummers|LANG=nl_NL.UTF-8
Escolha os números|LANG=pt_BR.UTF-8
Choose Numbers|LANG=pt_PT.UTF-8
Choose Numbers|LANG=sv_SE.UTF-8
Zahlen wählen|LANGUAGE=sv_SE:de_DE LANG=sv_SE.UTF-8
Choose Numbers|LANGUAGE=en_GB:de_DE LANG=de_DE.UTF-8
Choose Numbers|LANG=C.UTF-8
ROWS

echo "== a whole game in German"
BINGO_WINNER=Gewonnen BINGO_LOSER=Verloren BINGO_CONTINUE=Weiter
start_in "Zahlen wählen" fast LANG=de_DE.UTF-8
desktop_pointer_away
# Zufällig, then Los!: the English Alt+R and Alt+P would do nothing here.
desktop_keys "$BINGO_CHOOSER" alt+z
desktop_wait_still "$BINGO_CHOOSER" "$BINGO_CHOOSER_GRID" 5 "the card after Zufällig" >/dev/null
shoot "$BINGO_CHOOSER" choose-de
desktop_keys "$BINGO_CHOOSER" alt+l
play=$(desktop_wait_window "Bingo spielen!")
bingo_wait_first_call "$play" 5 "no call in the German game"
shoot "$play" play-de
verdict=$(bingo_play_to_end "$play")
echo "verdict: $verdict"
box=$(desktop_wait_window "$verdict")
shoot "$box" verdict-de
# OK is Qt's own, "OK" in German too.
question=$(bingo_click_ok "$box" Weiter)
shoot "$question" question-de
# The English Alt+Y answers nothing; Alt+J is Ja.
desktop_keys "$question" alt+y
desktop_stays Weiter 1
[[ -n $(titled "Zahlen wählen") ]] && desktop_fail "Alt+Y answered the German question"
desktop_keys "$question" alt+j
chooser=$(wait_titled "Zahlen wählen")
desktop_wait_gone Weiter 5
desktop_keys "$chooser" alt+e
bingo_check_ended "Ende after a German game"
echo "PASS"
