#!/usr/bin/env bash
# What the game prints: nothing of its diagnostic log by default, all of it with --verbose,
# and the whole log in quenvale.log in the data folder either way.
set -uo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$game" --headless --frames 120 --data-dir "$work/quiet" >"$work/out" 2>"$work/err" || fail "exit $?"
[ -s "$work/err" ] && fail "a plain run printed to the terminal: $(head -c 300 "$work/err")"
[ -s "$work/quiet/quenvale.log" ] || fail "no log file in the data folder"
grep -q '"scene"' "$work/out" || fail "no state line: $(head -c 300 "$work/out")"

"$game" --headless --frames 120 --verbose --data-dir "$work/loud" >/dev/null 2>"$work/err" ||
  fail "exit $?"
cmp -s "$work/err" "$work/loud/quenvale.log" ||
  fail "--verbose printed other lines than the log file holds: $(diff "$work/err" "$work/loud/quenvale.log" | head -5)"

[ $failures -eq 0 ] && echo "the terminal shows what the player needs"
exit $((failures > 0))
