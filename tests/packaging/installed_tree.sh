# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
# shellcheck shell=bash
# Checks on an installed tree (a DESTDIR or an unpacked package) that a
# desktop would find the game there and accept its files. Source it, then
# call check_installed_tree USR APP_ID VERSION SIZE... with
# BINGO_INSTALL_GAMESDIR naming where the program is, relative to USR.

tree_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The value of KEY in the [Desktop Entry] group of a desktop entry.
desktop_entry_key() {
  awk -v key="$2" '
    /^\[/ { in_entry = ($0 == "[Desktop Entry]") }
    in_entry && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
  ' "$1"
}

# Runs a validator and fails on anything it reports, not only on errors,
# but for the issues ALLOWED names (an extended regular expression of issue
# tags, or nothing), which it shows.
validate_quietly() { # validate_quietly "what" ALLOWED command...
  local what=$1 allowed=$2 out status=0 issues excused=""
  shift 2
  out=$("$@" 2>&1) || status=$?
  issues=$(grep -E '^ *[EWIP]: |^[^:]+: (error|warning|hint): ' <<<"$out") || true
  if [[ -n $allowed ]]; then
    excused=$(grep -E "^ *[EWIP]: .*: ($allowed)( |\$)" <<<"$issues") || true
    issues=$(grep -vxF -- "$excused" <<<"$issues") || true
  fi
  if [[ -n $issues ]] || { ((status != 0)) && [[ -z $excused ]]; }; then
    tree_fail "$what: $out"
  fi
  [[ -z $excused ]] || echo "$what: allowed: $excused"
}

check_desktop_entry() {
  local usr=$1 id=$2 entry=$1/share/applications/$2.desktop key want got
  [[ -f $entry ]] || tree_fail "no desktop entry share/applications/$id.desktop"
  validate_quietly "desktop-file-validate" "" desktop-file-validate "$entry"
  for key in Type=Application Name=Bingo Exec=bingo Icon=$id Terminal=false; do
    want=${key#*=}
    got=$(desktop_entry_key "$entry" "${key%%=*}")
    [[ $got == "$want" ]] || tree_fail "desktop entry ${key%%=*} is '$got', not '$want'"
  done
  for key in Comment Keywords StartupWMClass; do
    [[ -n $(desktop_entry_key "$entry" "$key") ]] || tree_fail "desktop entry has no $key"
  done
  for want in Game BoardGame; do
    [[ ";$(desktop_entry_key "$entry" Categories)" == *";$want;"* ]] ||
      tree_fail "desktop entry Categories lack $want"
  done
  [[ -x $usr/$BINGO_INSTALL_GAMESDIR/$(desktop_entry_key "$entry" Exec) ]] || tree_fail "Exec names no installed program"
  check_desktop_entry_languages "$entry"
}

# Fails on a language given in a file that the game does not have
# (BINGO_LANGUAGES), which a player of it would meet nowhere else.
check_only_game_languages() { # check_only_game_languages "what" language...
  local what=$1 language
  shift
  for language in "$@"; do
    [[ " $BINGO_LANGUAGES " == *" $language "* ]] ||
      tree_fail "$what is in $language, which BINGO_LANGUAGES lacks"
  done
}

# Each of the game's languages (BINGO_LANGUAGES, as "de fr ...") has its own
# name, generic name, comment and keywords; all but the name read differently
# from the English. It has no other.
check_desktop_entry_languages() {
  local entry=$1 language key got
  # shellcheck disable=SC2046 # one language a word
  check_only_game_languages "desktop entry" $(sed -n 's/^[A-Za-z]*\[\([^]]*\)\]=.*/\1/p' "$entry" | sort -u)
  for language in ${BINGO_LANGUAGES:?no languages given}; do
    for key in Name GenericName Comment Keywords; do
      got=$(desktop_entry_key "$entry" "${key}[$language]")
      [[ -n $got ]] || tree_fail "desktop entry has no ${key}[$language]"
      [[ $key == Name || $got != "$(desktop_entry_key "$entry" "$key")" ]] ||
        tree_fail "desktop entry ${key}[$language] is the English '$got'"
    done
  done
}

check_metainfo() {
  local usr=$1 id=$2 version=$3 metainfo=$1/share/metainfo/$2.metainfo.xml
  [[ -f $metainfo ]] || tree_fail "no metainfo share/metainfo/$id.metainfo.xml"
  # The game has no homepage; AppStream 1.0 warns of that, 0.16 does not.
  local allowed=url-homepage-missing
  validate_quietly "appstreamcli validate" $allowed appstreamcli validate --no-net --pedantic --strict "$metainfo"
  # The tree check also finds the desktop entry the launchable names.
  validate_quietly "appstreamcli validate-tree" $allowed \
    appstreamcli validate-tree --no-net --pedantic --strict "$usr"
  local query got want
  for query in "/component/id=$id" "/component/launchable[@type='desktop-id']=$id.desktop" \
    "/component/provides/binary=bingo" "/component/releases/release[1]/@version=$version" \
    "/component/content_rating/@type=oars-1.1"; do
    want=${query##*=}
    got=$(xmllint --xpath "string(${query%=*})" "$metainfo")
    [[ $got == "$want" ]] || tree_fail "metainfo ${query%=*} is '$got', not '$want'"
  done
  # Either AppStream's form: a developer block (1.0) or a developer name (0.16).
  [[ -n $(xmllint --xpath 'string(/component/developer/name | /component/developer_name)' "$metainfo") ]] ||
    tree_fail "metainfo names no developer"
  [[ -x $usr/$BINGO_INSTALL_GAMESDIR/bingo ]] || tree_fail "the metainfo's binary bingo is not installed"
  check_metainfo_languages "$metainfo"
}

# The name, the summary and every paragraph of the description, in each of
# the game's languages, and in no other.
check_metainfo_languages() {
  local metainfo=$1 language paragraphs got query
  # shellcheck disable=SC2046 # one language a word
  check_only_game_languages "metainfo" $(xmllint --xpath '//@*[local-name()="lang"]' "$metainfo" |
    sed -n 's/.*lang="\([^"]*\)".*/\1/p' | sort -u)
  paragraphs=$(xmllint --xpath 'count(/component/description/p[not(@xml:lang)])' "$metainfo")
  for language in ${BINGO_LANGUAGES:?no languages given}; do
    for query in name summary; do
      got=$(xmllint --xpath "string(/component/${query}[@xml:lang='$language'])" "$metainfo")
      [[ -n $got ]] || tree_fail "metainfo has no $query in $language"
    done
    [[ $got != "$(xmllint --xpath 'string(/component/summary[not(@xml:lang)])' "$metainfo")" ]] ||
      tree_fail "metainfo summary in $language is the English '$got'"
    got=$(xmllint --xpath "count(/component/description/p[@xml:lang='$language'])" "$metainfo")
    ((got == paragraphs)) || tree_fail "metainfo has $got of $paragraphs paragraphs in $language"
  done
}

check_icons() {
  local usr=$1 id=$2 hicolor=$1/share/icons/hicolor size png svg format extent channels
  shift 2
  for size in "$@"; do
    png=$hicolor/${size}x${size}/apps/$id.png
    [[ -f $png ]] || tree_fail "no ${size}x${size} icon"
    # The channels as ImageMagick 6 and 7 both name them ("srgba", 7 adds a
    # count): an alpha channel is the last letter of the first word.
    read -r format extent channels _ < <(identify -format '%m %wx%h %[channels]\n' "$png")
    [[ $format == PNG && $extent == "${size}x${size}" && $channels == *a ]] ||
      tree_fail "icon $png is $format $extent with channels $channels"
  done
  svg=$hicolor/scalable/apps/$id.svg
  [[ -f $svg ]] || tree_fail "no scalable icon"
  xmllint --noout "$svg" || tree_fail "scalable icon is not well-formed XML"
  [[ $(xmllint --xpath 'concat(local-name(/*), " ", namespace-uri(/*))' "$svg") == "svg http://www.w3.org/2000/svg" ]] ||
    tree_fail "scalable icon is not an SVG document"
  [[ -n $(xmllint --xpath 'string(/*/@viewBox)' "$svg") ]] || tree_fail "scalable icon has no viewBox"
}

# Compressed as Debian wants it, read by groff and man without a warning, of
# this version, and describing every option the program's usage lists.
check_manual_page() {
  local usr=$1 version=$2 page=$1/share/man/man6/bingo.6.gz out option header
  [[ -f $page ]] || tree_fail "no manual page share/man/man6/bingo.6.gz"
  # gzip's header: flag 8 keeps a file name, bytes 4-7 a time, and extra
  # flags 2 mean the best compression.
  read -r -a header < <(od -An -tu1 -N10 "$page")
  ((!(header[3] & 8) && header[4] + header[5] + header[6] + header[7] == 0 && header[8] == 2)) ||
    tree_fail "manual page not compressed with gzip -9n (header ${header[*]})"
  out=$(zcat "$page" | groff -man -ww -z 2>&1)
  [[ -z $out ]] || tree_fail "groff warns about the manual page: $out"
  out=$(LC_ALL=C man --warnings -l "$page" 2>&1 >/dev/null)
  [[ -z $out ]] || tree_fail "man warns about the manual page: $out"
  zcat "$page" | grep -q "^\.TH BINGO 6 .*\"bingo $version\"" || tree_fail "manual page is not of version $version"
  out=$(LC_ALL=C MANWIDTH=200 man -l "$page" 2>/dev/null | col -b)
  while read -r option; do
    grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" <<<"$out" || tree_fail "manual page does not describe $option"
  done < <(env -u DISPLAY -u WAYLAND_DISPLAY "$usr/$BINGO_INSTALL_GAMESDIR/bingo" --help |
    grep -E '^ +-' | grep -oE -- '--?[a-z]+')
}

check_installed_tree() {
  local usr=$1 id=$2 version=$3
  : "${BINGO_INSTALL_GAMESDIR:?names where the program is installed}"
  shift 3
  [[ -x $usr/$BINGO_INSTALL_GAMESDIR/bingo ]] || tree_fail "no program $BINGO_INSTALL_GAMESDIR/bingo"
  check_desktop_entry "$usr" "$id"
  check_metainfo "$usr" "$id" "$version"
  check_icons "$usr" "$id" "$@"
  check_manual_page "$usr" "$version"
}
