# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
# shellcheck shell=bash
# The sanitizers' settings for a run of the sanitizer build, shared by
# tools/test and tools/test-under-load:
#   sanitizer_environment REPORTS   fills the array `sanitizer_env` with them.
# Every report goes to a file under REPORTS, so that one from a process whose
# exit status no test looks at still fails the run. verify_asan_link_order=0
# lets the desktop tests preload libfaketime ahead of the sanitizer's runtime.
# Now and then this GCC's LeakSanitizer takes a garbage range for the main
# thread's dynamic TLS (glibc's __tls_get_addr, watched) and dies scanning it
# at exit, in about one run in 40; intercept_tls_get_addr=0 leaves that range
# out.
sanitizer_environment() {
  local reports=$1 source
  source=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  # shellcheck disable=SC2034 # read by the scripts that source this one
  sanitizer_env=(
    ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:exitcode=23:verify_asan_link_order=0:intercept_tls_get_addr=0:log_path=$reports/asan"
    LSAN_OPTIONS="suppressions=$source/tests/reliability/lsan.supp:print_suppressions=0"
    UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan"
  )
}

# Prints every report under REPORTS; fails if there is one.
sanitizer_reports() {
  local reports=$1 report
  compgen -G "$reports/*" >/dev/null || return 0
  for report in "$reports"/*; do
    echo "=== $report"
    cat "$report"
  done
  echo "Sanitizer reports above: the sanitizer run fails." >&2
  return 1
}
