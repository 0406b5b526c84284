# Figures for bench/run: a file of numbers, one a line, reduced to median,
# min and max and held against a threshold. Sourced, not run.

FIGURES_TABLE=""
FIGURES_MISSED=0

# Prints "median min max" of a file of numbers; fails on an empty file.
figure_stats() {
  sort -g "$1" | awk '{ v[NR] = $1 } END {
    if (NR == 0) exit 1
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    print m, v[1], v[NR] }'
}

# figure NAME FILE STAT LIMIT [FORMAT]: a row of the table. STAT names what
# the verdict reads: median, max, or absmax (the largest distance from 0).
# With LIMIT "-" the row only informs.
figure() {
  local name=$1 file=$2 stat=$3 limit=$4 fmt=${5:-%.2f} med min max value verdict rule
  if ! read -r med min max < <(figure_stats "$file" 2>/dev/null); then
    FIGURES_TABLE+=$(printf '%-42s %10s %10s %10s   %-18s %s' "$name" - - - "$stat <= $limit" "NO DATA")$'\n'
    FIGURES_MISSED=1
    return 0
  fi
  case $stat in
    median) value=$med ;;
    max) value=$max ;;
    absmax) value=$(awk -v a="$min" -v b="$max" 'BEGIN { a = a < 0 ? -a : a; b = b < 0 ? -b : b; print (a > b ? a : b) }') ;;
  esac
  if [[ $limit == - ]]; then
    rule="" verdict=""
  else
    rule="$stat <= $limit"
    [[ $stat == absmax ]] && rule="|min|,|max| <= $limit"
    verdict=$(awk -v v="$value" -v l="$limit" 'BEGIN { print v <= l ? "ok" : "MISSED" }')
    [[ $verdict == ok ]] || FIGURES_MISSED=1
  fi
  # shellcheck disable=SC2059
  FIGURES_TABLE+=$(printf "%-42s %10s %10s %10s   %-18s %s" "$name" \
    "$(printf "$fmt" "$med")" "$(printf "$fmt" "$min")" "$(printf "$fmt" "$max")" "$rule" "$verdict")$'\n'
}

figure_table() {
  printf '%-42s %10s %10s %10s   %-18s %s\n' figure median min max threshold verdict
  printf '%s' "$FIGURES_TABLE"
}

# ratios A B [DIVISOR]: each line of A over the same line of B, or over DIVISOR.
ratios() {
  if [[ -n ${3:-} ]]; then
    awk -v d="$3" '{ printf "%.4f\n", $1 / d }' "$1"
  else
    paste "$1" "$2" | awk '{ printf "%.4f\n", $1 / $2 }'
  fi
}
