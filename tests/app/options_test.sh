#!/usr/bin/env bash
# The command line: --help prints the usage and succeeds; a level the level table does not hold
# is refused with the usage and exit status 2 before anything opens; a start-up that has its
# configuration does not report it missing.
set -uo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$game" --help > "$work/help.out" 2>&1
[[ $? == 0 ]] || fail "--help did not exit 0: $(cat "$work/help.out")"
grep -q "^usage: game" "$work/help.out" || fail "--help printed no usage: $(cat "$work/help.out")"

"$game" --headless --frames 1 --data-dir "$work/data" --level 987654 > "$work/level.out" 2>&1
[[ $? == 2 ]] || fail "an unknown level was not refused with 2: $(tail -5 "$work/level.out")"
grep -q "level table holds no level 987654" "$work/level.out" || fail "$(cat "$work/level.out")"
grep -q "^usage: game" "$work/level.out" || fail "no usage for an unknown level"
[[ ! -e "$work/data" ]] || fail "the refused run started the game"

"$game" --headless --frames 120 --data-dir "$work/data" --level 1 > "$work/known.out" 2>&1 \
    || fail "a shipped level was refused: $(tail -5 "$work/known.out")"
grep -q "SetGameSettings Step Finish" "$work/known.out" || fail "the start-up did not run: $(cat "$work/known.out")"
# The program hands the start-up its configuration: the step finds one.
! grep -q "No ConfigSettings!" "$work/known.out" || fail "the configuration was reported missing"
echo "command line: ok"
