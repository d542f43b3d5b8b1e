#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments are passed to the game, and paths in them
# (--data-dir, --script, --record) are read from the folder this was started in.
set -euo pipefail
build="$("$(dirname "$0")/build-game.sh" quenvale)"
exec "$build/src/app/quenvale" "$@"
