#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang as libFuzzer programs (with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs them.
#   scripts/fuzz.sh [TARGET] [SECONDS]     (default: every target, 60 s each)
# Each target works on its own corpus in build-fuzz/corpus/TARGET, seeded from
# fuzz/corpus/TARGET; inputs that crash, hang or leak are saved in
# build-fuzz/artifacts/TARGET. Once such a fault is fixed, copy its input into
# fuzz/corpus/TARGET so every build replays it as a test.
set -euo pipefail
cd "$(dirname "$0")/.."
TARGET=${1:-all}
SECONDS_EACH=${2:-60}
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}

bash scripts/setup.sh --packages-only
CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUZZ=ON \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$BUILD_DIR" --target fuzz_targets --parallel "$(nproc)"

targets=()
if [ "$TARGET" = all ]; then
  for f in "$BUILD_DIR"/fuzz/fuzz_*; do targets+=("$(basename "$f" | sed 's/^fuzz_//')"); done
else
  targets=("$TARGET")
fi

summary=()
for t in "${targets[@]}"; do
  program="$BUILD_DIR/fuzz/fuzz_$t"
  [ -x "$program" ] || { echo "no fuzz target named $t" >&2; exit 2; }
  corpus="$BUILD_DIR/corpus/$t"
  artifacts="$BUILD_DIR/artifacts/$t"
  mkdir -p "$corpus" "$artifacts"
  cp -n fuzz/corpus/"$t"/* "$corpus"/ 2>/dev/null || true
  log="$BUILD_DIR/fuzz-$t.log"
  echo "== $t: $SECONDS_EACH s"
  status=0
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$program" "$corpus" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="$artifacts/" >"$log" 2>&1 || status=$?
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo "?")
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo "?")
  result=ok
  [ "$status" -ne 0 ] && result="FAILED (see $log and $artifacts)"
  summary+=("$(printf '%-20s %12s runs  %6s edges  %7s features  %s' "$t" "$runs" "$cov" "$ft" "$result")")
done
echo
printf '%s\n' "${summary[@]}"
for line in "${summary[@]}"; do case "$line" in *FAILED*) exit 1 ;; esac; done
