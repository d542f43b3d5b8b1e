#!/usr/bin/env bash
# The game's command line as a person meets it: help and version on standard output, each
# kind of failure with its own exit status and one clear line, and a script that plays in a
# window as well as headless.
set -uo pipefail
game=$1
author=$2
# "windowed" when the game was built with its window; a headless-only build has no display to miss.
build=${3:-windowed}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect STATUS DESCRIPTION -- COMMAND...: runs it, keeps its output in $out and $err.
expect() {
    local want=$1 what=$2
    shift 3
    timeout 60 "$@" >"$work/out" 2>"$work/err"
    local got=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
    if [ "$got" != "$want" ]; then
        echo "FAIL: $what: exit $got, expected $want"
        echo "  stdout: ${out:0:300}"
        echo "  stderr: ${err:0:300}"
        failures=$((failures + 1))
    fi
}
says() {  # says WHAT TEXT PATTERN
    if ! grep -q -- "$3" <<<"$2"; then
        echo "FAIL: $1: no '$3' in: ${2:0:300}"
        failures=$((failures + 1))
    fi
}

expect 0 "--help" -- "$game" --help
says "--help on standard output" "$out" "F11"
says "--help on standard output" "$out" "Escape"
says "--help lists the exit statuses" "$out" "exit status"
[ -z "$err" ] || { echo "FAIL: --help wrote to stderr: $err"; failures=$((failures + 1)); }
expect 0 "--version" -- "$game" --version
says "--version" "$out" "^quenvale [0-9]"
expect 0 "quenvale-author --help" -- "$author" --help
says "quenvale-author --help" "$out" "usage: quenvale-author"

expect 5 "--frames past an hour" -- "$game" --headless --frames 4294967295
says "--frames past an hour" "$err" "from 0 to 216000"
expect 5 "--record with --headless" -- "$game" --headless --record "$work/rec.txt"
says "--record with --headless" "$err" "does not run with --headless"

mkdir "$work/data" "$work/folder"
expect 3 "a missing script" -- "$game" --headless --data-dir "$work/data" --script "$work/none.txt"
says "a missing script" "$err" "cannot read the script"
expect 3 "a folder as the script" -- "$game" --headless --data-dir "$work/data" --script "$work/folder"
says "a folder as the script" "$err" "is a folder"
expect 2 "a script without line breaks" -- "$game" --headless --data-dir "$work/data" --script /dev/zero
says "a script without line breaks" "$out" "line longer than"
printf 'wait 1\nwait 1e10\n' >"$work/bad.txt"
expect 2 "a duration out of range" -- "$game" --headless --data-dir "$work/data" --script "$work/bad.txt"
says "a duration out of range" "$out" '"line":2'

if [ "$build" = windowed ]; then
    expect 4 "no display" -- env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$work/data"
    says "no display names the README's command" "$err" "xvfb-run -a bash scripts/run.sh"
    [ "$(grep -o 'xvfb-run' <<<"$err" | wc -l)" = 1 ] ||
        { echo "FAIL: the no-display message repeats itself: $err"; failures=$((failures + 1)); }
    if grep -q "quenvale --" <<<"$err"; then
        echo "FAIL: the no-display message names a quenvale command: $err"
        failures=$((failures + 1))
    fi
fi

if [ "$build" = windowed ] && command -v xvfb-run >/dev/null; then
    printf 'until-scene MainMenu\ntap @PlayButton\nuntil-scene LevelSelection\nprint scene\n' \
        >"$work/window.txt"
    expect 0 "a script in the window" -- xvfb-run -a "$game" --data-dir "$work/data" \
        --script "$work/window.txt"
    says "a script in the window" "$out" '{"scene":"LevelSelection"}'
fi

[ "$failures" = 0 ] && echo "command line: all checks passed"
exit "$failures"
