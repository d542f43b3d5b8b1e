#!/usr/bin/env bash
# One table of what a player feels: a gameplay frame at 500, 2,000 and 8,000 beard pieces,
# scoring a beard of 20,000, the longest frame of a scene change into each kind of scene,
# start-up to the first menu frame (headless and windowed) and peak memory.
#
#   bash bench/table.sh [BUILD_DIR]     (default build/bench, configured and built here)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/bench}
if [ $# -eq 0 ]; then
  scripts/deps.sh
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DQV_UNITY=ON >/dev/null
  cmake --build "$build" -j "$(nproc)" --target bench_frame bench_scoring bench_hitches >/dev/null
fi
b="$build/bench"

# Google Benchmark's CPU time per iteration, in microseconds, for a benchmark named exactly.
cpu_us() {
  "$1" --benchmark_filter="^$2\$" --benchmark_min_time=0.5 --benchmark_format=csv 2>/dev/null | tr -d "\r" |
    awk -F, -v name="$2" '{ gsub(/"/, "", $1) } $1 == name { printf "%.1f", $4 * ($5 == "ms" ? 1000 : $5 == "ns" ? 0.001 : 1) }'
}

printf '| %-52s | %12s |\n| %s | %s |\n' "measure" "cost" "$(printf -- '-%.0s' {1..52})" "------------"
for n in 500 2000 8000; do
  printf '| %-52s | %9s us |\n' "gameplay frame, razor dragging, $n pieces" "$(cpu_us "$b/bench_frame" "BM_FrameWhileRazorDrags/$n")"
done
printf '| %-52s | %9s us |\n' "scoring a beard cut of 20,000 pieces" "$(cpu_us "$b/bench_scoring" "BM_TaskCompletedBeardCut/20000")"
"$b/bench_hitches" 2>/dev/null
"$b/bench_hitches" --windowed 2>/dev/null || echo "| windowed: no display could be had |"
