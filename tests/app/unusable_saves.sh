#!/usr/bin/env bash
# The real game against saves it cannot use as they are: each case prepares the data folder,
# runs the game headless and checks that it neither hangs, dies nor loses what it must keep.
set -uo pipefail
game=$1
scripts=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL ($case): $*"; failures=$((failures + 1)); }
# Runs the game on $data with a script, or for two seconds (time enough to start and save);
# its output in $out, its log in $err (kept in $errfile; --verbose puts the log there), its
# status in $rc.
errfile="$work/err"
play() {
  local run=(--frames 120)
  [ $# -gt 0 ] && run=(--script "$scripts/$1")
  out=$(timeout 60 "$game" --headless --verbose --data-dir "$data" "${run[@]}" 2>"$errfile")
  rc=$?
  err=$(cat "$errfile")
}
fresh() {
  case=$1
  data="$work/$case"
  mkdir -p "$data"
}
coins='{"key":"Quenvale3D_coin","value":1000}'

fresh fifo
mkfifo "$data/settings.txt"
play
[ $rc -eq 0 ] || fail "exit status $rc (124: it hung)"
[ -p "$data/settings.txt" ] || fail "the pipe was replaced"
grep -q 'cannot be read (not a regular file)' <<<"$err" || fail "no message: $err"

fresh endless-link
ln -s /dev/zero "$data/settings.txt"
# Should the game read the link's endless bytes after all, it meets a memory cap instead of
# taking the machine's memory: the sanitizers' own under their allocator, else the shell's.
# AddressSanitizer is linked in as a library (g++) or into the game itself (clang).
if nm -D "$game" 2>/dev/null | grep -w __asan_init >/dev/null; then
  (export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}hard_rss_limit_mb=1024"; play; exit $rc)
else
  (ulimit -v 2000000; play; exit $rc)
fi
rc=$?
[ $rc -eq 0 ] || fail "exit status $rc"
[ "$(readlink "$data/settings.txt")" = /dev/zero ] || fail "the link was replaced"

fresh file-size-limit
# The log goes to a device, which the limit does not cover, so only the save meets it.
(ulimit -f 0; errfile=/dev/null; play; exit $rc)
rc=$?
[ $rc -eq 0 ] || fail "exit status $rc (153: killed by SIGXFSZ)"
[ -s "$data/settings.txt" ] && fail "a save was written past the limit"
ls "$data" | grep -q 'tmp-' && fail "temporary files left: $(ls "$data")"

fresh stale-temporaries
printf 'partial' >"$data/settings.txt.tmp-Ab12Cd"
printf 'partial' >"$data/settings.txt.tmp-Zz9900"
play
[ $rc -eq 0 ] || fail "exit status $rc"
ls "$data" | grep -q 'tmp-' && fail "temporary files left: $(ls "$data")"

fresh flipped-byte
play first-visit-to-shop.txt
grep -q "$coins" <<<"$out" || fail "the first visit did not pay: $out"
# One changed character in the middle of the save, which its check then refuses.
python3 - "$data/settings.txt" <<'PY'
import sys
path = sys.argv[1]
data = bytearray(open(path, 'rb').read())
data[len(data) // 2] ^= 0x04
open(path, 'wb').write(data)
PY
play print-progress.txt
grep -q "$coins" <<<"$out" || fail "progress lost: $out"
grep -q 'is damaged; moved it to .* and started from the backup' <<<"$err" || fail "no message: $err"

[ $failures -eq 0 ] && echo "every unusable save handled"
exit $((failures > 0))
