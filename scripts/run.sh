#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments are passed to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# A player's build does not stop on a compiler's warning; the test command keeps them errors.
cmake -S . -B build/game -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
      -DQV_BENCH=OFF -DQV_WERROR=OFF >/dev/null
cmake --build build/game -j "$(nproc)" --target quenvale
exec build/game/src/app/quenvale "$@"
