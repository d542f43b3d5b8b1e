#!/usr/bin/env bash
# Builds the named targets of the player's build (build/game, or $QV_BUILD_DIR) and prints
# the build folder. Used by run.sh, author.sh and bench.sh; works from any folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QV_BUILD_DIR:-$root/build/game}"
"$root/scripts/deps.sh" >&2
# A player's build does not stop on a compiler's warning; the test command keeps them errors.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DQV_WERROR=OFF >/dev/null
# Ninja's progress goes to the terminal only; the folder is the one line on standard output.
cmake --build "$build" -j "$(nproc)" --target "$@" >&2
echo "$build"
