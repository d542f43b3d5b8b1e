#!/usr/bin/env bash
# The real game killed (SIGKILL) at random moments while it saves, again and again on one
# data folder: every restart must read the progress from before or after the last write,
# never a lost or half-written one. Each run flips the menu's sound and music switches
# hundreds of times, a write every few frames. Bounded: KILLS runs (default 100), about a minute.
set -euo pipefail
game=$1
scripts=$2
kills=${3:-100}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# The first visit to the shop stores 1000 coins, and one whole walk stores the switches; from
# then on the coins and the unlock never change and each switch is on or off.
"$game" --headless --data-dir "$data" --script "$scripts/first-visit-to-shop.txt" >/dev/null 2>&1
"$game" --headless --data-dir "$data" --script "$scripts/flip-the-switches.txt" >/dev/null 2>&1
check() {  # check OUTPUT RUN: the progress a run started from
    grep -q '{"key":"Quenvale3D_coin","value":1000}' <<<"$1" &&
        grep -q '{"key":"Quenvale3D_Level_Number_1","value":1}' <<<"$1" &&
        grep -Eq '\{"key":"Quenvale3D_Sound","value":(0|1)\}' <<<"$1" ||
        { echo "run $2 started from lost or damaged progress:"; echo "$1"; exit 1; }
}

killed=0
for run in $(seq 1 "$kills"); do
    out="$data/run-$run.txt"
    "$game" --headless --data-dir "$data" --script "$scripts/flip-the-switches.txt" >"$out" 2>/dev/null &
    pid=$!
    # A random moment from start-up (which reads the save) well into the walk (which writes).
    sleep "0.$(printf '%03d' $((RANDOM % 500 + 300)))"
    if kill -KILL "$pid" 2>/dev/null; then killed=$((killed + 1)); fi
    wait "$pid" 2>/dev/null || true
    # Killed before it printed: the next run reads the same save.
    [ -s "$out" ] && check "$(head -n 3 "$out")" "$run"
    rm -f "$out"
done
# A last run, not killed, flips them all and keeps its coins to the end.
final=$("$game" --headless --data-dir "$data" --script "$scripts/flip-the-switches.txt" 2>/dev/null)
check "$(head -n 3 <<<"$final")" final
[ "$(tail -n 1 <<<"$final")" = '{"key":"Quenvale3D_coin","value":1000}' ] ||
    { echo "the last run lost its coins: $(tail -n 1 <<<"$final")"; exit 1; }
echo "$killed of $kills runs killed mid-play; every restart read whole progress"
[ "$killed" -ge $((kills / 2)) ] || { echo "too few runs were killed to mean anything"; exit 1; }
