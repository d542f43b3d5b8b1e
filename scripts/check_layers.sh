#!/usr/bin/env bash
# Fails when a layer includes a header from a layer below it, or when the engine, the game or
# its content includes an operating-system, GL, AL or window header: those belong to the
# backends in platform/ alone.
set -u
src=${1:-src}
fail=0
report() {
  if [ -n "$2" ]; then
    echo "$1:"; echo "$2"; fail=1
  fi
}
# Quoted includes of another layer's folder.
check() {
  local dir=$1 pattern=$2
  report "layer violation in $dir" "$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($pattern)/" "$src/$dir" 2>/dev/null)"
}
# Includes, quoted or <...>, of the system's own headers.
system='unistd\.h|fcntl\.h|sys/|spawn\.h|dirent\.h|ifaddrs\.h|net/|netinet/|arpa/|poll\.h|signal\.h|GL/|GLES[0-9]*/|GLFW/|AL/|emscripten'
check_system() {
  local dir=$1
  report "system header in $dir" "$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($system)" "$src/$dir" 2>/dev/null)"
}
game='core|tools|levels|presentation|menus|publisher'
check host "$game|content|platform|app"
for d in core tools levels presentation menus publisher; do check "$d" "content|platform|app"; done
check content "platform|app"
check platform "$game|content|app"
for d in host core tools levels presentation menus publisher content; do check_system "$d"; done
exit $fail
