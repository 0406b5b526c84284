#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
# Builds the Debian package from the built tree into a scratch folder, checks
# its control fields and contents, unpacks it and plays the part of a user
# who starts the packaged game on a desktop and leaves with Exit.
#   check_deb.sh BUILD_DIR APP_ID VERSION SIZE...
set -euo pipefail
build=$1 id=$2 version=$3
here=$(dirname "$0")
# shellcheck source=installed_tree.sh
source "$here/installed_tree.sh"

check_fields() {
  local pair got description summary
  for pair in Package=bingo Version=$version Architecture=$(dpkg --print-architecture) Section=games; do
    got=$(dpkg-deb -f "$deb" "${pair%%=*}")
    [[ $got == "${pair#*=}" ]] || tree_fail "${pair%%=*} is '$got', not '${pair#*=}'"
  done
  [[ -n $(dpkg-deb -f "$deb" Maintainer) ]] || tree_fail "no Maintainer"
  description=$(dpkg-deb -f "$deb" Description)
  summary=$(head -n 1 <<<"$description")
  [[ -n $summary && $(wc -l <<<"$description") -gt 1 ]] || tree_fail "Description lacks a summary or a body"
  ! grep -qxF " $summary" <<<"$(tail -n +2 <<<"$description")" || tree_fail "Description repeats its summary"
}

# The versions of `name` installed here: the package's own, and those that
# installed packages provide under that name (a virtual package such as
# Qt's ABI has no version but what its provider says; "none" where it
# says none, which satisfies no versioned clause).
installed_versions() {
  dpkg-query -W -f='${db:Status-Abbrev}|${Package} (= ${Version}), ${Provides}\n' 2>/dev/null |
    awk -F'|' -v name="$1" '$1 ~ /^ii/ {
      n = split($2, given, /, */)
      for (i = 1; i <= n; i++)
        if (split(given[i], part, / /) >= 1 && part[1] == name) {
          if (given[i] !~ /\(= /) { print "none"; continue }
          sub(/.*\(= /, "", given[i]); sub(/\).*/, "", given[i]); print given[i]
        }
    }'
}

# The installed package that owns FILE.
owner_of() {
  dpkg-query --search "$(realpath "$1")" 2>/dev/null | sed -n '1s/^\([^:, ]*\)[^ ]*: .*/\1/p'
}

# The Qt libraries PROGRAM names as needed, each where it is found here.
linked_qt_libraries() {
  local needed
  needed=$(readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(libQt6.*\)\]/\1/p')
  ldd "$1" | awk -v needed="$needed" '
    BEGIN { n = split(needed, names, "\n"); for (i = 1; i <= n; i++) linked[names[i]] = 1 }
    $1 in linked { print $3 }'
}

# The packages named: those of the Qt libraries PROGRAM links, whatever a
# release calls them, and the ABI that Qt's core package provides, pinned to
# one version; then each clause satisfied by what is installed here, which
# also catches a misspelt name or an impossible version.
check_depends() {
  local program=$1 depends want library core abi clause alternative name version satisfied
  depends=$(dpkg-deb -f "$deb" Depends)
  local wanted=(fonts-dejavu-extra fonts-liberation2 qt6-qpa-plugins)
  while read -r library; do
    want=$(owner_of "$library")
    [[ -n $want ]] || tree_fail "no installed package owns $library"
    wanted+=("$want")
    [[ $(basename "$library") != libQt6Core.so* ]] || core=$want
  done < <(linked_qt_libraries "$program")
  [[ -n ${core:-} ]] || tree_fail "the program links no QtCore found here"
  for want in "${wanted[@]}"; do
    grep -qE "(^|[,|] *)$want( |,|$)" <<<"$depends" || tree_fail "Depends lacks $want: $depends"
  done
  abi=$(dpkg-query --show --showformat='${Provides}' "$core" | tr ',' '\n' | sed -n 's/^ *\([^ ]*-abi\) (= .*/\1/p')
  [[ -n $abi ]] || tree_fail "$core provides no ABI to pin: $(dpkg-query --show --showformat='${Provides}' "$core")"
  grep -qE "(^|, *)$abi \(= " <<<"$depends" || tree_fail "Depends does not pin $abi, which $core provides: $depends"
  grep -qE "(^|, *)qt6-translations-l10n( |,|$)" <<<"$(dpkg-deb -f "$deb" Recommends)" ||
    tree_fail "Recommends lacks qt6-translations-l10n, Qt's own texts in the game's languages"
  while read -r clause; do
    satisfied=no
    while read -r alternative; do
      name=${alternative%% *}
      for version in $(installed_versions "$name"); do
        if [[ $alternative =~ \((.*)\ (.*)\) ]]; then
          [[ $version != none ]] || continue
          dpkg --compare-versions "$version" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" || continue
        fi
        satisfied=yes
      done
    done < <(tr '|' '\n' <<<"$clause")
    [[ $satisfied == yes ]] || tree_fail "dependency '$clause' is not satisfied on this system"
  done < <(tr ',' '\n' <<<"$depends")
}

# All under /usr (not /usr/local), owned by root, with what a desktop needs.
check_contents() {
  local contents=$scratch/contents wanted size path
  dpkg-deb -c "$deb" >"$contents"
  awk '$2 != "root/root" || $6 !~ /^\.\/usr\// || $6 ~ /^\.\/usr\/local\// { bad = 1; print }
       END { exit bad }' "$contents" || tree_fail "entries not root's or outside /usr (above)"
  wanted=("usr/$BINGO_INSTALL_GAMESDIR/bingo" "usr/share/applications/$id.desktop"
          "usr/share/metainfo/$id.metainfo.xml" "usr/share/icons/hicolor/scalable/apps/$id.svg"
          usr/share/man/man6/bingo.6.gz usr/share/doc/bingo/changelog.gz usr/share/doc/bingo/copyright)
  for size in "$@"; do
    wanted+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
  done
  for path in "${wanted[@]}"; do
    awk -v p="./$path" '$6 == p { found = 1 } END { exit !found }' "$contents" ||
      tree_fail "package lacks $path"
  done
}

# A native package's changelog: Debian's format, its latest entry of this
# version and signed by the package's maintainer.
check_changelog() {
  local root=$1 field want got
  zcat "$root/usr/share/doc/bingo/changelog.gz" >"$scratch/changelog"
  for field in Version=$version "Maintainer=$(dpkg-deb -f "$deb" Maintainer)"; do
    want=${field#*=}
    if ! got=$(dpkg-parsechangelog -l "$scratch/changelog" -S "${field%%=*}" 2>"$scratch/parse.err") ||
      [[ -s $scratch/parse.err ]]; then
      tree_fail "dpkg-parsechangelog: $(cat "$scratch/parse.err")"
    fi
    [[ $got == "$want" ]] || tree_fail "changelog ${field%%=*} is '$got', not '$want'"
  done
}

# lintian, as pedantic as it gets: no error and no warning, and none of the
# hints on how the program was built or stripped. What else it finds is
# shown.
check_lintian() {
  local report=$scratch/lintian.txt
  lintian --pedantic --display-info "$deb" >"$report" 2>"$scratch/lintian.err" || true
  ! grep -v 'running with root privileges is not recommended' "$scratch/lintian.err" ||
    tree_fail "lintian did not run (above)"
  sed 's/^/lintian: /' "$report"
  # The sanitizer build leaves the checked string functions out on purpose
  # (they would hide calls from the sanitizers); no package is made from it.
  if [[ ${BINGO_SANITIZE:-OFF} == ON ]]; then
    sed -i '/ hardening-no-fortify-functions /d' "$report"
  fi
  ! grep -E '^[EW]: |^[IPX]: [^ ]+ (hardening-|binary-has-unneeded-section)' "$report" >/dev/null ||
    tree_fail "lintian: $(grep -E '^[EW]: |hardening-|binary-has-unneeded-section' "$report")"
}

# Started as a desktop would start it, on a private desktop of its own.
play_packaged() {
  local program=$1 entry=$2
  "$BINGO_DESKTOP_PYTHON" "$here/play_packaged.py" "$program" \
    "$(desktop_entry_key "$entry" StartupWMClass)" "$scratch/bingo.log" ||
    tree_fail "the packaged game on a desktop: $(cat "$scratch/bingo.log" 2>/dev/null)"
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  tree_fail "cpack: $(cat "$scratch/cpack.log")"
deb=$scratch/out/bingo_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || tree_fail "no $(basename "$deb") among: $(ls "$scratch/out")"

check_fields
check_contents "${@:4}"
# What the package unpacks to must pass the same checks as an install.
dpkg-deb -x "$deb" "$scratch/root"
check_installed_tree "$scratch/root/usr" "${@:2}"
program=$scratch/root/usr/$BINGO_INSTALL_GAMESDIR/bingo
check_depends "$program"
! grep -qE 'RPATH|RUNPATH' <<<"$(readelf -d "$program")" ||
  tree_fail "packaged program has a run-time search path"
check_changelog "$scratch/root"
check_lintian
play_packaged "$program" "$scratch/root/usr/share/applications/$id.desktop"
echo "PASS: Debian package"
