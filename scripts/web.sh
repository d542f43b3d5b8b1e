#!/usr/bin/env bash
# The web game. With no argument, builds it into build/web/ (index.html beside its script,
# wasm and data, the manifest, icons and the service worker).
#   bash scripts/web.sh          build
#   bash scripts/web.sh serve    build, then serve build/web on http://localhost:8080/
#   bash scripts/web.sh report   build, then print the transfer size, the time to the main
#                                menu and the slowest frame's own work, measured in Chromium
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-build}
case "$what" in build | serve | report) ;; *) echo "usage: $0 [serve|report]" >&2; exit 2 ;; esac
scripts/deps.sh web
jobs=${QV_JOBS:-$(nproc)}
# emscripten's JavaScript optimiser imports acorn from the distribution's node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

echo "== web: icons and font (native)"
# The icons are painted by a native build of the game's painter: the test command hands over
# the build it has already made (QV_WEB_TOOLS_BUILD), otherwise one of its own is made.
tools=${QV_WEB_TOOLS_BUILD:-build/web-tools}
if [ -z "${QV_WEB_TOOLS_BUILD:-}" ]; then
  cmake -S . -B "$tools" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DQV_BENCH=OFF -DQV_DESKTOP=OFF -DQV_UNITY=ON >/dev/null
fi
cmake --build "$tools" -j "$jobs" --target quenvale-icons
mkdir -p build/web-assets
"$tools"/src/app/quenvale-icons build/web-assets/icons
python3 scripts/web/font_text.py . build/web-assets/font-text.txt
pyftsubset /usr/share/fonts/truetype/wqy/wqy-microhei.ttc --font-number=0 \
           --text-file=build/web-assets/font-text.txt --output-file=build/web-assets/interface.ttf \
           --no-hinting --layout-features='' 2>/dev/null

echo "== web: the game (emscripten)"
# Batched sources, one link that also packs the data file. Optimised for speed, not size:
# the start-up makes its meshes and pictures in wasm, and -O2 brings the menu up far sooner
# than -Oz for a few tens of kB more gzip.
emcmake cmake -S . -B build/web-cmake -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DQV_UNITY=ON -DQV_DESKTOP=OFF -DQV_BENCH=OFF \
        -DQV_WEB_FONT="$PWD/build/web-assets/interface.ttf" >/dev/null
cmake --build build/web-cmake -j "$jobs" --target quenvale
python3 scripts/web/stage.py build/web build/web-cmake/src/app/quenvale.js build/web-assets/icons \
        src/platform/web/page

case "$what" in
  serve) exec node scripts/web/serve.mjs build/web "${QV_PORT:-8080}" ;;
  report)
    npm ci --prefix tests/web --no-audit --no-fund --silent
    exec node tests/web/report.mjs build/web ;;
esac
