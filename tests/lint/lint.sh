#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
# Checks the project's own files as a reviewer would before reading them:
#   format  every C++ file as clang-format lays it out (.clang-format)
#   shell   every shell script clean under shellcheck
#   python  every Python file clean under pyflakes
#   licence every source, script and build file says, in its first lines,
#           that it is under the LICENSE's terms (an SPDX header)
# Prints each finding and fails when there is one.
#   lint.sh SOURCE_DIR STEP...
set -euo pipefail
source_dir=$1
shift
cd "$source_dir"

# The tracked files and the new ones not yet added; without git, everything
# outside the build trees.
files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard
  else
    find . -path ./.git -prune -o -path './build*' -prune -o -type f -printf '%P\0'
  fi
}

# A script is known by its suffix or by the interpreter its first line names.
kind() { # kind FILE: prints cpp, shell, python or nothing
  local first=
  case $1 in
  *.cpp | *.h) echo cpp; return ;;
  *.sh) echo shell; return ;;
  *.py) echo python; return ;;
  esac
  IFS= read -r first <"$1" 2>/dev/null || true
  case $first in
  '#!'*python*) echo python ;;
  '#!'*bash* | '#!'*/sh | '#!'*'env sh') echo shell ;;
  esac
}

cpp=() shell=() python=() licensed=()
while IFS= read -r -d '' file; do
  [[ -f $file ]] || continue
  case $(kind "$file") in
  cpp) cpp+=("$file") licensed+=("$file") ;;
  shell) shell+=("$file") licensed+=("$file") ;;
  python) python+=("$file") licensed+=("$file") ;;
  *)
    # The build's files and the templates it fills; the catalogues and the
    # changelog are data, in formats of their own.
    case $file in
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.in | *.supp)
      [[ $file == */changelog.in ]] || licensed+=("$file")
      ;;
    esac
    ;;
  esac
done < <(files)

status=0
for step in "$@"; do
  case $step in
  format)
    echo "clang-format: ${#cpp[@]} files"
    ((${#cpp[@]} == 0)) || clang-format --dry-run -Werror --style=file "${cpp[@]}" || status=1
    ;;
  shell)
    echo "shellcheck: ${#shell[@]} files"
    # A sourced file is followed from the script that sources it.
    ((${#shell[@]} == 0)) || shellcheck -x -P SCRIPTDIR "${shell[@]}" || status=1
    ;;
  python)
    echo "pyflakes: ${#python[@]} files"
    ((${#python[@]} == 0)) || pyflakes3 "${python[@]}" || status=1
    ;;
  licence)
    echo "licence: ${#licensed[@]} files"
    for file in "${licensed[@]}"; do
      header=$(head -n 5 "$file")
      if [[ $header != *'SPDX-License-Identifier: MIT'* || $header != *'SPDX-FileCopyrightText: '* ]]; then
        echo "$file: no SPDX-License-Identifier: MIT and SPDX-FileCopyrightText in its first lines"
        status=1
      fi
    done
    ;;
  *)
    echo "lint.sh: no step '$step'" >&2
    exit 2
    ;;
  esac
done
if ((status != 0)); then
  echo "FAIL: findings above" >&2
fi
exit "$status"
