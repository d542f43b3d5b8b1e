#!/usr/bin/env bash
# Builds a benchmark and runs it; extra arguments go to Google Benchmark. The drawing
# benchmarks open their own virtual display.
#   bash scripts/bench.sh                         the list of benchmarks
#   bash scripts/bench.sh bench_render            the demo scene of 2,000 beard pieces
#   bash scripts/bench.sh bench_gameplay_render   the game's BeardCut scene
set -euo pipefail
here="$(dirname "$0")"
if [ $# -eq 0 ]; then
  echo "benchmarks:"
  for f in "$here"/../bench/bench_*.cpp; do echo "  $(basename "$f" .cpp)"; done
  exit 0
fi
name=$1
shift
build="$("$here/build-game.sh" "$name")"
exec "$build/bench/$name" "$@"
