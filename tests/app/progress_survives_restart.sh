#!/usr/bin/env bash
# Plays the real game twice on one data folder: what the first run stored, the second reads.
set -euo pipefail
game=$1
scripts=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
first=$("$game" --headless --data-dir "$data" --script "$scripts/first-visit-to-shop.txt" 2>/dev/null)
echo "$first"
grep -q '{"key":"Quenvale3D_coin","value":1000}' <<<"$first"
[ -s "$data/settings.txt" ] || { echo "no settings file written"; exit 1; }
second=$("$game" --headless --data-dir "$data" --script "$scripts/print-progress.txt" 2>/dev/null)
echo "$second"
grep -q '{"key":"Quenvale3D_coin","value":1000}' <<<"$second"
grep -q '{"key":"Quenvale3D_Level_Number_1","value":1}' <<<"$second"
