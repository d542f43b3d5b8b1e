#!/usr/bin/env bash
# Fails when a layer includes a header from a layer below it.
set -u
src=${1:-src}
fail=0
check() {
  local dir=$1; shift
  local pattern=$1
  local hits
  hits=$(grep -rnE "#include \"($pattern)/" "$src/$dir" 2>/dev/null)
  if [ -n "$hits" ]; then
    echo "layer violation in $dir:"; echo "$hits"; fail=1
  fi
}
game='core|tools|levels|presentation|menus|publisher'
check host "$game|content|platform|app"
for d in core tools levels presentation menus publisher; do check "$d" "content|platform|app"; done
check content "platform|app"
check platform "$game|content|app"
exit $fail
