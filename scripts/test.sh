#!/usr/bin/env bash
# Builds and runs every test: the normal build, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, a short bounded run of each fuzz target, and the web build in
# headless Chromium (screenshots of each step in build/web-test/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh web
jobs=$(nproc)

# Sources are compiled in batches (unity build): three builds must fit a two-core CI machine.
echo "== build and test (optimised)"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
      -DQV_UNITY=ON >/dev/null
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

echo "== build and test under ASan + UBSan"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" \
      -DQV_SANITIZE=ON -DQV_BENCH=OFF -DQV_DESKTOP=OFF -DQV_UNITY=ON >/dev/null
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

echo "== fuzz (bounded)"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_UNITY=ON \
      -DQV_FUZZ=ON -DQV_BENCH=OFF -DQV_DESKTOP=OFF >/dev/null
cmake --build build/fuzz -j "$jobs" --target fuzz_all
for f in build/fuzz/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  corpus="build/fuzz/corpus-$name"
  mkdir -p "$corpus"
  [ -d "fuzz/seeds/$name" ] && cp -n fuzz/seeds/"$name"/* "$corpus"/ 2>/dev/null || true
  echo "-- $name"
  "$f" -max_total_time="${QV_FUZZ_SECONDS:-20}" -timeout=5 -rss_limit_mb=2048 "$corpus" 2>&1 | tail -n 2
done
echo "== web build and browser test"
# The icons come from the optimised build above; the browser is the distribution's Chromium.
QV_WEB_TOOLS_BUILD=build/test QV_JOBS="$jobs" bash scripts/web.sh
npm ci --prefix tests/web --no-audit --no-fund --silent
node tests/web/web_test.mjs build/web build/web-test
echo "== all tests passed"
