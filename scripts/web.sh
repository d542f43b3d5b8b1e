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
cmake -S . -B build/web-tools -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
      -DQV_BENCH=OFF -DQV_DESKTOP=OFF -DQV_UNITY=ON >/dev/null
cmake --build build/web-tools -j "$jobs" --target quenvale-icons
build/web-tools/src/app/quenvale-icons build/web-tools/icons
python3 scripts/web/font_text.py . build/web-tools/font-text.txt
pyftsubset /usr/share/fonts/truetype/wqy/wqy-microhei.ttc --font-number=0 \
           --text-file=build/web-tools/font-text.txt --output-file=build/web-tools/interface.ttf \
           --no-hinting --layout-features='' 2>/dev/null

echo "== web: the game (emscripten)"
# Batched sources, optimised for size, one link that also packs the data file.
emcmake cmake -S . -B build/web-cmake -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS_RELEASE="-Oz -DNDEBUG" -DQV_UNITY=ON -DQV_DESKTOP=OFF -DQV_BENCH=OFF \
        -DQV_WEB_FONT="$PWD/build/web-tools/interface.ttf" >/dev/null
cmake --build build/web-cmake -j "$jobs" --target quenvale
python3 scripts/web/stage.py build/web build/web-cmake/src/app/quenvale.js build/web-tools/icons \
        src/platform/web/page

case "$what" in
  serve) exec node scripts/web/serve.mjs build/web "${QV_PORT:-8080}" ;;
  report)
    npm ci --prefix tests/web --no-audit --no-fund --silent
    exec node tests/web/report.mjs build/web ;;
esac
