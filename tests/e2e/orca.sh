#!/usr/bin/env bash
# A whole game played by ear with the real screen reader: Orca, speaking
# through speech-dispatcher into a silent output, on a private X desktop with
# session and accessibility buses of its own. Keys and clicks are real input;
# what is judged is what Orca says ("SPEECH OUTPUT" in its debug log).
#   orca.sh PATH-TO-BINGO [TRANSCRIPT]
# TRANSCRIPT, when given, receives every line Orca spoke.
#
# Orca finds other Orcas by process name and refuses to start beside one (and
# --replace, never used here, would kill them), so everything runs in a PID
# namespace of its own: no other session's Orca is seen or touched, and when
# the test ends every process it started ends with it.
set -euo pipefail

if [[ -z ${ORCA_TEST_INSIDE:-} ]]; then
  command -v orca >/dev/null || { echo "FAIL: orca is not installed" >&2; exit 1; }
  command -v speech-dispatcher >/dev/null || { echo "FAIL: speech-dispatcher is not installed" >&2; exit 1; }
  root=$(mktemp -d)
  trap 'rm -rf "$root"' EXIT
  mkdir -p "$root/home" "$root/run"
  chmod 700 "$root/run"
  namespace=(unshare --pid --fork --mount-proc --kill-child)
  ((EUID == 0)) || namespace+=(--user --map-root-user)
  # Set before the session bus starts, so the services it starts (the
  # accessibility bus, dconf) keep to these directories too.
  status=0
  env ORCA_TEST_INSIDE=1 ORCA_TEST_ROOT="$root" HOME="$root/home" \
    XDG_CONFIG_HOME="$root/home/.config" XDG_DATA_HOME="$root/home/.local/share" \
    XDG_CACHE_HOME="$root/home/.cache" XDG_RUNTIME_DIR="$root/run" GSETTINGS_BACKEND=memory \
    NO_AT_BRIDGE=0 "${namespace[@]}" dbus-run-session -- bash "$0" "$@" || status=$?
  exit "$status"
fi

source "$(dirname "${BASH_SOURCE[0]}")/bingo.sh"
bingo_begin "$1"
transcript_copy=${2:-}
ROOT=$ORCA_TEST_ROOT
SPOKEN=$ROOT/spoken        # what reached speech-dispatcher, as it comes
ORCA_LOG=$ROOT/orca-debug  # Orca's own log, complete once Orca has ended
SPEECH=$ROOT/speech        # the "SPEECH OUTPUT" lines of that log

echo "== speech-dispatcher with a silent output of its own"
mkdir -p "$ROOT/speechd/modules" "$ROOT/speechd-log"
# The output module is speech-dispatcher's generic one, whose synthesiser is
# a command that writes each text down; the audio goes to ALSA's null device.
cat >"$ROOT/speechd/speechd.conf" <<EOF
LogLevel 2
LogDir "$ROOT/speechd-log"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "silent" "sd_generic" "silent.conf"
DefaultModule silent
DefaultLanguage "en"
EOF
cat >"$ROOT/speechd/modules/silent.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >>$SPOKEN"
AddVoice "en" "MALE1" "silent"
EOF
: >"$SPOKEN"
desktop_launch speech-dispatcher --run-single --timeout 0 --config-dir "$ROOT/speechd" \
  --communication-method unix_socket --socket-path "$ROOT/run/speechd.sock" \
  --log-dir "$ROOT/speechd-log"
for _ in $(seq 500); do
  [[ -S $ROOT/run/speechd.sock ]] && break
  sleep 0.01
done
[[ -S $ROOT/run/speechd.sock ]] || desktop_fail "speech-dispatcher did not start: $(cat "$ROOT"/speechd-log/* 2>/dev/null)"
export SPEECHD_ADDRESS=unix_socket:$ROOT/run/speechd.sock

# Waits until speech-dispatcher has been given a text matching the extended
# regular expression (whole line), counting only lines after line FROM.
spoken_wait() { # spoken_wait FROM REGEX TIMEOUT
  local from=$1 pattern=$2 end
  end=$(desktop_deadline "$3")
  while (($(date +%s%3N) < end)); do
    tail -n +"$((from + 1))" "$SPOKEN" | grep -Eqx -- "$pattern" && return 0
    sleep 0.02
  done
  desktop_fail "Orca did not say /$pattern/ within $3 s; it said after line $from: $(tail -n +"$((from + 1))" "$SPOKEN" | tr '\n' '|')"
}
spoken_lines() { wc -l <"$SPOKEN"; }

echo "== Orca, never with --replace"
desktop_launch orca --debug-file="$ORCA_LOG"
ORCA_PID=$DESKTOP_PID
spoken_wait 0 'Screen reader on\.' 30

echo "== the game, its calls sped up, with the screen-reader bridge on"
# Calls 1.5 s apart, twice a player's pace: at 750 ms a loaded machine left
# Orca behind, and it dropped a call.
desktop_faster 2
sanitizer=()
# Under the sanitizers, whole stacks, so that the leak Qt's screen-reader
# bridge leaves at exit is told apart from the game's (lsan.supp).
[[ -n ${ASAN_OPTIONS:-} ]] && sanitizer=("ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0")
desktop_launch env QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "${DESKTOP_FASTER[@]:1}" "${sanitizer[@]}" "$BINGO"
BINGO_PID=$DESKTOP_PID
chooser=$(desktop_wait_window "Choose Numbers" 20)

echo "== the window and its focus are spoken, a list by its name, then Random"
spoken_wait 0 'Choose Numbers\.' 20
spoken_wait 0 'Random push button\.' 10
mark=$(spoken_lines)
xdotool key --delay 150 Tab Tab Tab
spoken_wait "$mark" 'B, row 1 combo box\.' 10
mark=$(spoken_lines)
xdotool key Down
spoken_wait "$mark" 'notification 1\.' 10
mark=$(spoken_lines)
# The focused list tells its new pick (unless Random drew the same one).
# Alt+R presses Random a moment later; the next list is read once filled.
grid=$(desktop_wait_still "$chooser" "$BINGO_CHOOSER_GRID" 5 "the card before Random")
xdotool key alt+r
desktop_wait_change "$chooser" "$BINGO_CHOOSER_GRID" "$grid" 10 "Random filling the card" >/dev/null
xdotool key Tab
spoken_wait "$mark" 'I, row 1 combo box\.' 10
spoken_wait "$mark" '(1[6-9]|2[0-9]|30)\.' 10

echo "== Play: the play window and its focus, then the calls"
mark=$(spoken_lines)
xdotool key alt+p
play=$(desktop_wait_window "Play Bingo!" 20)
spoken_wait "$mark" 'Play Bingo!' 10
spoken_wait "$mark" 'END push button\.' 10
spoken_wait "$mark" 'notification [BINGO] [0-9]{1,2}\.' 10

echo "== marks, Pause and Play"
paused=
end=$(desktop_deadline 150)
while ! bingo_has_verdict; do
  (($(date +%s%3N) < end)) || desktop_fail "no winner within 150 s"
  bingo_click_cells "$play"
  if [[ -z $paused ]] && grep -Eqx 'notification [BINGO] [0-9]{1,2} marked\.' "$SPOKEN"; then
    mark=$(spoken_lines)
    xdotool key alt+p
    spoken_wait "$mark" 'notification Paused\.' 10
    mark=$(spoken_lines)
    xdotool key alt+p
    spoken_wait "$mark" 'notification Playing\.' 10
    paused=yes
  fi
  sleep 0.1
done
verdict=Loser
desktop_has_window Winner && verdict=Winner
echo "verdict: $verdict"
spoken_wait 0 "(You got Bingo!! You WON!|Computer gets  bingo, you lose\.)" 10
desktop_wait_window "$verdict" >/dev/null
xdotool key Return
desktop_wait_window Continue >/dev/null
spoken_wait 0 'Play again\?' 10

echo "== the board, read over AT-SPI"
called=$(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/orca_board.py") ||
  desktop_fail "the board cannot be read"
echo "called: $(echo "$called" | sort -n | tr '\n' ' ')"

echo "== No ends the game; Orca is ended to close its log"
xdotool key alt+n
bingo_check_ended "No"
# Orca acts on a signal only once an event wakes it: a key press does.
kill -TERM "$ORCA_PID"
for _ in $(seq 50); do
  kill -0 "$ORCA_PID" 2>/dev/null || break
  xdotool key shift
  sleep 0.1
done
desktop_wait_exit "$ORCA_PID" 10
# SPEECH OUTPUT: 'Play again?'{'established': False}
sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)' \?{'established'.*$/\1/p" "$ORCA_LOG" >"$SPEECH"
[[ -n $transcript_copy ]] && cp "$SPEECH" "$transcript_copy"

echo "== what Orca said"
said() { grep -Fqx -- "$1" "$SPEECH" || desktop_fail "Orca never said '$1'"; }
said 'Choose Numbers.'
said 'Random push button.'
said 'B, row 1 combo box.'
said 'I, row 1 combo box.'
said 'Play Bingo!'
said 'END push button.'
said 'notification Paused.'
said 'notification Playing.'
said "alert $verdict."
if [[ $verdict == Winner ]]; then said 'You got Bingo!! You WON!'; else said 'Computer gets  bingo, you lose.'; fi
said 'alert Continue.'
said 'Play again?'
said 'notification 1.'
grep -A1 -Fx 'I, row 1 combo box.' "$SPEECH" | sed -n 2p | grep -Eqx '(1[6-9]|2[0-9]|30)\.' ||
  desktop_fail "list I, row 1 was not read with its number"
grep -Eqx 'notification [BINGO] [0-9]{1,2} marked\.' "$SPEECH" || desktop_fail "no mark was spoken"
letters=BINGO
for n in $called; do
  call="notification ${letters:$(((n - 1) / 15)):1} $n."
  said "$call"
done
calls=$(grep -Ecx 'notification [BINGO] [0-9]{1,2}\.' "$SPEECH")
(($(echo "$called" | wc -l) == calls)) ||
  desktop_fail "$calls calls spoken, but $(echo "$called" | wc -l) numbers on the board"
echo "PASS: $calls calls spoken, verdict '$verdict'"
