#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments are passed to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/game -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=OFF >/dev/null
cmake --build build/game -j "$(nproc)" --target quenvale
exec build/game/src/app/quenvale "$@"
