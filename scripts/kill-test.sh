#!/usr/bin/env bash
# Kills Grido (the window's Save and --from-csv) at random moments of its
# writes, ROUNDS times each (default 500), and checks every table left is
# the old or the new one. Needs a build (BUILD_DIR, default "build").
#
#   scripts/kill-test.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
rounds=${1:-500}
cmake --build "$build" --target editor_qt_crash_tests
GRIDO_KILL_ROUNDS=$rounds ctest --test-dir "$build" -R '^editor_qt_crash_tests$' --timeout $((rounds * 3 + 120)) -V |
  grep -E 'rounds in|neither|Failure|tests passed|FAILED'
