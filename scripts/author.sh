#!/usr/bin/env bash
# Builds the authoring command and runs it: rewrites assets/Targets from assets/recipes.json
# and assets/levels.json. Extra arguments are passed on (--pictures DIR saves every goal
# picture as a PNG; --help lists the rest).
set -euo pipefail
build="$("$(dirname "$0")/build-game.sh" quenvale-author)"
exec "$build/src/app/quenvale-author" "$@"
