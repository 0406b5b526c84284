# Drives the real program on a private desktop (tests/e2e/desktop.sh) for
# bench/run. Sourced, not run; expects $bingo, $build and $log.

# Client-area points of the design: Random and Play on the chooser, and the
# middle of the player's cell (column k, row r) on the play window.
RANDOM_AT=(188 72)
PLAY_AT=(76 44)
cell_x() { echo $((200 + 16 + 48 * $1)); }
cell_y() { echo $((184 + 16 + 45 * $1)); }

# Clocks ten times as fast. File times stay true: with faked ones fontconfig
# takes its caches for stale, rescans every font and writes them again, and
# then every program started after it does the same.
FASTER=(env LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
  "FAKETIME=+0 x10" NO_FAKE_STAT=1)

# Right after desktop_start a busy machine's window manager may not manage
# windows yet, and a window mapped then is never shown: wait until one is.
desktop_settle() {
  local try
  for try in 1 2 3 4 5; do
    "$build/bench_mapwait" "Bench Reference" 3 "$build/bench_reference" >/dev/null 2>>"$log" && return 0
  done
  desktop_fail "the window manager on $DISPLAY never showed a window"
}

# Runs a command again, up to three times, while fontconfig wrote a cache
# during it: something else on the machine changed the fonts or rewrote
# their caches, and the first program to start after that rescans every
# font, which no figure is about.
without_font_rebuild() {
  local mark try
  mark=$(mktemp)
  for try in 1 2 3; do
    touch "$mark"
    "$@"
    [[ -z $(find /var/cache/fontconfig "$HOME/.cache/fontconfig" -newer "$mark" 2>/dev/null | head -n 1) ]] && break
    echo "fontconfig rebuilt its cache during '$*'; measured again" >>"$log"
  done
  rm -f "$mark"
}

# mapwait_ms TITLE PROGRAM...: ms from the program's start to its window mapped.
mapwait_ms() {
  local title=$1
  shift
  "$build/bench_mapwait" "$title" 20 "$@" 2>>"$log"
}

# Random, Play, and the id of the play window once it is mapped.
start_a_game() {
  local id
  id=$(desktop_wait_window "Choose Numbers" 20)
  desktop_click "$id" "${RANDOM_AT[@]}"
  desktop_click "$id" "${PLAY_AT[@]}"
  desktop_wait_window "Play Bingo!" 20
}

# A box of the end of a game, if one is up.
outcome_box() {
  { xdotool search --onlyvisible --name '^(Winner|Loser|Continue)$' 2>/dev/null || true; } | head -n 1
}

# whole_game FILE: one whole game of the real program, ten times faster by
# its own clocks (FASTER), the player clicking cell after cell; OK on the
# outcome, No to "Play again?". Writes the peak resident set in KiB to FILE.
whole_game() {
  local file=$1 pid play box i=0 deadline=$((SECONDS + 120))
  /usr/bin/time -f %M -o "$file" "${FASTER[@]}" "$bingo" 2>>"$log" &
  pid=$!
  play=$(start_a_game) || desktop_fail "no game started"
  while kill -0 "$pid" 2>/dev/null; do
    ((SECONDS < deadline)) || desktop_fail "the whole game did not end"
    box=$(outcome_box)
    if [[ -n $box ]]; then
      if [[ $(xdotool getwindowname "$box" 2>/dev/null) == Continue ]]; then
        desktop_keys "$box" alt+n 2>/dev/null || true
      else
        desktop_keys "$box" Return 2>/dev/null || true
      fi
      sleep 0.2
      continue
    fi
    xdotool mousemove --window "$play" "$(cell_x $((i % 5)))" "$(cell_y $((i / 5 % 5)))" click 1 \
      2>/dev/null || true
    i=$((i + 1))
  done
  desktop_wait_exit "$pid" 10
  ((DESKTOP_STATUS == 0)) || desktop_fail "the whole game ended with status $DESKTOP_STATUS"
}

# The CPU ticks (utime + stime) of process $1, its exited threads included.
cpu_ticks() {
  local stat fields
  stat=$(<"/proc/$1/stat")
  read -ra fields <<<"${stat##*) }"
  echo $((fields[11] + fields[12]))
}

# Per thread of process $1: "tid voluntary_switches ns_on_a_cpu".
thread_counts() {
  local task line switches ns
  for task in /proc/"$1"/task/*; do
    switches=
    { while read -r line; do
        if [[ $line == voluntary_ctxt_switches:* ]]; then switches=${line##*[[:space:]]}; fi
      done <"$task/status"; } 2>/dev/null
    { read -r ns _ <"$task/schedstat"; } 2>/dev/null || continue
    [[ -n $switches ]] && echo "${task##*/} $switches $ns"
  done
  return 0
}

# idle_window FILE [SECONDS]: the real program from Play on for SECONDS (60)
# with the calls going and nothing else happening. A game that ends within
# the window is played again. Appends "cpu_s switches oncpu_s", each per
# 60 s. Threads are read every second and counted by their own id, so one
# that ends within the window (Qt's pooled threads do after 30 s idle) keeps
# what it did.
idle_window() {
  local file=$1 length=${2:-60} pid try ended t tid switches ns hz ticks0 ticks1 t0 t1
  local -A switches0 switches1 ns0 ns1
  hz=$(getconf CLK_TCK)
  for try in 1 2 3; do
    "$bingo" 2>>"$log" &
    pid=$!
    start_a_game >/dev/null
    xdotool mousemove 0 0
    sleep 0.5
    switches0=() switches1=() ns0=() ns1=()
    t0=$EPOCHREALTIME
    ticks0=$(cpu_ticks "$pid")
    while read -r tid switches ns; do
      switches0[$tid]=$switches ns0[$tid]=$ns
    done < <(thread_counts "$pid")
    ended=0
    for ((t = 0; t < length; ++t)); do
      sleep 1
      while read -r tid switches ns; do
        switches1[$tid]=$switches ns1[$tid]=$ns
      done < <(thread_counts "$pid")
      [[ -n $(outcome_box) ]] && { ended=1; break; }
    done
    ticks1=$(cpu_ticks "$pid")
    t1=$EPOCHREALTIME
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    if ((ended == 0)); then
      switches=0 ns=0
      for tid in "${!switches1[@]}"; do
        switches=$((switches + switches1[$tid] - ${switches0[$tid]:-0}))
        ns=$((ns + ns1[$tid] - ${ns0[$tid]:-0}))
      done
      awk -v hz="$hz" -v c="$((ticks1 - ticks0))" -v v="$switches" -v n="$ns" -v t0="$t0" -v t1="$t1" \
        'BEGIN { s = 60 / (t1 - t0); printf "%.4f %.1f %.6f\n", c / hz * s, v * s, n / 1e9 * s }' >>"$file"
      return 0
    fi
    echo "idle: the game ended within the window, played again" >>"$log"
  done
  desktop_fail "three games in a row ended within the idle window"
}
