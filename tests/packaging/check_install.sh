#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
# Installs the build tree as a package would (prefix /usr, into a scratch
# DESTDIR) and checks what lands there.
#   check_install.sh BUILD_DIR APP_ID VERSION SIZE...
set -euo pipefail
build=$1
# shellcheck source=installed_tree.sh
source "$(dirname "$0")/installed_tree.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
DESTDIR=$scratch/root cmake --install "$build" --prefix /usr >"$scratch/install.log" 2>&1 ||
  tree_fail "cmake --install: $(cat "$scratch/install.log")"

# An absolute DESTINATION would land outside the prefix, where a package
# has no business writing.
stray=$(cd "$scratch/root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[[ -z $stray ]] || tree_fail "installed outside the prefix: $stray"
check_installed_tree "$scratch/root/usr" "${@:2}"
echo "PASS: installed tree"
