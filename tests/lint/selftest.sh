#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
# The lint test's own check: in a scratch tree with the project's
# .clang-format, each step passes clean files and fails on one planted fault
# of its kind, naming the file.
#   selftest.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
lint=$source_dir/tests/lint/lint.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

plant() { # plant STEP FILE CLEAN FAULTY
  local step=$1 file=$2 clean=$3 faulty=$4 tree=$scratch/$1
  rm -rf "$tree"
  mkdir -p "$tree/$(dirname "$file")"
  cp "$source_dir/.clang-format" "$tree/"
  printf '%s' "$clean" >"$tree/$file"
  if ! bash "$lint" "$tree" "$step" >"$scratch/out" 2>&1; then
    echo "FAIL: $step fails on a clean $file:"
    cat "$scratch/out"
    failed=1
  fi
  printf '%s' "$faulty" >"$tree/$file"
  if bash "$lint" "$tree" "$step" >"$scratch/out" 2>&1; then
    echo "FAIL: $step passes a faulty $file"
    failed=1
  elif ! grep -q "$file" "$scratch/out"; then
    echo "FAIL: $step fails without naming $file:"
    cat "$scratch/out"
    failed=1
  fi
}

plant format game/Sum.cpp \
  $'int Sum(int a, int b)\n{\n    return a + b;\n}\n' \
  $'int Sum(int a, int b)\n{\n    return a+b;\n}\n'
plant shell tools/greet \
  $'#!/usr/bin/env bash\nname=${1:-}\necho "hello $name"\n' \
  $'#!/usr/bin/env bash\nname=${1:-}\necho hello $name\n'
plant python tests/e2e/greet.py \
  $'import sys\n\nprint(sys.argv)\n' \
  $'import os\nimport sys\n\nprint(sys.argv)\n'
plant licence game/Sum.h \
  $'// SPDX-License-Identifier: MIT\n// SPDX-FileCopyrightText: 2026 The Bingo developers\nint Sum(int a, int b);\n' \
  $'// Adds two numbers.\nint Sum(int a, int b);\n'
exit "$failed"
