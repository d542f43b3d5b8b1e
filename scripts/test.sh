#!/usr/bin/env bash
# Builds and runs every test: the normal build, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, a short bounded run of each fuzz target, and the web build in
# headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh web
jobs=${QV_JOBS:-$(nproc)}

# The build's and the tests' own lines go to a log per stage; the terminal gets a line at
# every tenth of the way, anything that is not a plain success (warnings, failures and their
# output), and a summary.
progress() {
  awk -v label="$1" '
    function tick(done, total,  pct) {
      pct = int(100 * done / total)
      if (pct >= next_pct) { printf "   %-6s %3d%%  %d of %d\n", label, pct, done, total; fflush(); next_pct = pct - pct % 10 + 10 }
    }
    /^\[[0-9]+\/[0-9]+\] / { split(substr($1, 2), n, "/"); tick(n[1] + 0, n[2] + 0); next }
    /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: .* Passed / { split($1, n, "/"); tick(n[1] + 0, n[2] + 0); next }
    /^ *Start +[0-9]+: / || /^Test project / || /^Internal ctest / || /^ninja: no work/ || /^$/ { next }
    { print; fflush() }'
}
# Runs a stage's step with its lines in build/<stage>.log; says how long it took.
step() {
  local label=$1 log=$2 start=$SECONDS
  shift 2
  if ! "$@" 2>&1 | tee -a "$log" | progress "$label"; then
    echo "   $label failed; everything it printed is in $log"
    exit 1
  fi
  echo "   $label: $((SECONDS - start)) s"
}

# Sources are compiled in batches (unity build): three builds must fit a two-core CI machine.
mkdir -p build
echo "== 1/4 build and test (optimised)"
: >build/test.log
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
      -DQV_UNITY=ON >>build/test.log
step build build/test.log cmake --build build/test -j "$jobs"
step tests build/test.log ctest --test-dir build/test --output-on-failure -j "$jobs"

echo "== 2/4 build and test under ASan + UBSan"
# One clang build serves the sanitizer tests and the fuzz targets: the libraries also carry
# the fuzzers' coverage hooks, which the tests' sanitizer runtime answers with no-ops. -O1
# keeps every check and runs the tests several times faster than -O0.
: >build/sanitize.log
# A folder configured for another compiler (g++ made it before) is started afresh.
grep -qs '^CMAKE_CXX_COMPILER:.*clang++$' build/sanitize/CMakeCache.txt || rm -rf build/sanitize
CC=clang CXX=clang++ cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DQV_SANITIZE=ON -DQV_FUZZ=ON -DQV_BENCH=OFF -DQV_DESKTOP=OFF \
      -DQV_UNITY=ON >>build/sanitize.log
step build build/sanitize.log cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  step tests build/sanitize.log ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

echo "== 3/4 fuzz (bounded)"
# The fuzz targets come from the sanitizer build above; their corpora, reports and any
# failing inputs go to build/fuzz/.
mkdir -p build/fuzz
# Each fuzzer runs for QV_FUZZ_SECONDS (20 by default), as many at once as there are jobs (each
# is single-threaded), and reports one line: its runs and its result. A failure shows the
# fuzzer's own report.
fuzz_one() {
  local f=$1 name corpus
  name=$(basename "$f")
  corpus="build/fuzz/corpus-$name"
  mkdir -p "$corpus"
  [ -d "fuzz/seeds/$name" ] && cp -n fuzz/seeds/"$name"/* "$corpus"/ 2>/dev/null || true
  if "$f" -max_total_time="${QV_FUZZ_SECONDS:-20}" -timeout=5 -rss_limit_mb=2048 \
       -artifact_prefix="build/fuzz/$name-" "$corpus" >"build/fuzz/$name.log" 2>&1; then
    echo 0 >"build/fuzz/$name.status"
  else
    echo 1 >"build/fuzz/$name.status"
  fi
}
fuzzers=()
for f in build/sanitize/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  fuzz_one "$f" &
  fuzzers+=("$(basename "$f")")
done
wait
fuzz_failed=0
for name in "${fuzzers[@]}"; do
  report="build/fuzz/$name.log"
  if [ "$(cat "build/fuzz/$name.status" 2>/dev/null)" = 0 ]; then
    runs=$(grep -a -o 'Done [0-9]* runs in [0-9]* second' "$report" | tail -n 1 || true)
    echo "-- $name: ${runs:-no run count}s, no failure"
  else
    echo "-- $name: FAILED (report below, inputs in build/fuzz/$name-*)"
    tail -n 40 "$report"
    fuzz_failed=1
  fi
done
[ "$fuzz_failed" = 0 ] || exit 1

echo "== 4/4 web build and browser test"
# The icons come from the optimised build above; the browser is the distribution's Chromium.
# Screenshots of each step are left in build/web-test/.
: >build/web.log
QV_WEB_TOOLS_BUILD=build/test QV_JOBS="$jobs" step build build/web.log bash scripts/web.sh
step npm build/web.log npm ci --prefix tests/web --no-audit --no-fund
step browser build/web.log node tests/web/web_test.mjs build/web build/web-test
echo "== all tests passed"
