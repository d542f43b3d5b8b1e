#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# As a non-root user, run the printed apt-get command yourself with sudo.
#   scripts/deps.sh        the desktop game and its tests
#   scripts/deps.sh web    also the web build (emscripten, the font subsetter) and its browser
#                          tests (Chromium). Node.js 20 with its npm is expected installed
#                          already; Debian's npm package would replace it.
set -eu
packages=(cmake ninja-build g++ clang libclang-rt-14-dev googletest libgtest-dev libgmock-dev
          libbenchmark-dev libglm-dev nlohmann-json3-dev libstb-dev libglfw3-dev libopenal-dev
          libgl1-mesa-dev libgl1-mesa-dri fonts-wqy-microhei xvfb xauth)
if [ "${1:-}" = web ]; then
  packages+=(emscripten fonttools chromium)
  if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    echo "The web build needs Node.js (20 or later) with npm; install it from nodejs.org or NodeSource."
    exit 1
  fi
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Install them with:"
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}"
  exit 1
fi
echo "Installing: ${missing[*]}"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
