#!/usr/bin/env bash
# Plants one forbidden include at a time in a copy of the sources; the layer check must refuse
# each, and must still pass the copy once the plant is gone.
set -u
check=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$src" "$work/src"
failures=0
expect() {
  local want=$1 file=$2 line=$3
  local target="$work/src/$file"
  mkdir -p "$(dirname "$target")"
  local saved=""
  [ -f "$target" ] && saved=$(cat "$target")
  printf '%s\n' "$line" >>"$target"
  "$check" "$work/src" >/dev/null
  local rc=$?
  if { [ "$want" = refused ] && [ $rc -eq 0 ]; } || { [ "$want" = accepted ] && [ $rc -ne 0 ]; }; then
    echo "FAIL: expected $want: '$line' in $file (exit $rc)"; failures=$((failures + 1))
  fi
  if [ -n "$saved" ]; then printf '%s\n' "$saved" >"$target"; else rm -f "$target"; fi
}
"$check" "$work/src" >/dev/null || { echo "FAIL: the unchanged copy is refused"; exit 1; }
expect refused host/Planted.cpp '#include <unistd.h>'
expect refused host/Planted.h '#include <sys/stat.h>'
expect refused host/Planted.cpp '#include "fcntl.h"'
expect refused host/Planted.cpp '  #  include <AL/al.h>'
expect refused core/Planted.cpp '#include <GL/gl.h>'
expect refused tools/Planted.cpp '#include <GLFW/glfw3.h>'
expect refused levels/Planted.cpp '#include <spawn.h>'
expect refused presentation/Planted.cpp '#include <dirent.h>'
expect refused menus/Planted.cpp '#include <ifaddrs.h>'
expect refused publisher/Planted.cpp '#include <sys/wait.h>'
expect refused content/ui/Planted.cpp '#include <emscripten/html5.h>'
expect refused host/Planted.cpp '#include "platform/posix/PosixFileStore.h"'
expect refused core/Planted.cpp '#include "content/Content.h"'
expect refused content/Planted.cpp '#include "platform/desktop/GlHeaders.h"'
expect refused platform/headless/Planted.cpp '#include "menus/MainMenu.h"'
# The backends are where such headers belong.
expect accepted platform/posix/Planted.cpp '#include <unistd.h>'
expect accepted platform/desktop/Planted.cpp '#include <GLFW/glfw3.h>'
expect accepted host/Planted.cpp '#include <filesystem>'
[ $failures -eq 0 ] && echo "all planted violations refused"
exit $((failures > 0))
