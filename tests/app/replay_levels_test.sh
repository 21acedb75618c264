#!/usr/bin/env bash
# Shipped levels played by the real program replay from their logs: scripted swipes and taps
# (among them a tap and a swipe at one physics step, as a window frame without a step between
# them logs them) are played once, which writes the level's true log with every operation at the
# step it asked for; that log then replays to itself, line for line.
set -uo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*"; exit 1; }

swap() { printf '将格子1【%s】()和格子2【%s】()互换位置时间【%d】  [0]\n' "$1" "$2" "$3"; }
tap() { printf '双击格子【%s】()时间【%d】  [0]\n' "$1" "$2"; }
steps() { sed -n 's/.*时间【\([0-9]*\)】.*/\1/p' "$1"; }

for level in 1 2 29 45; do
    { printf '当前关卡：%d\n当前关卡种子：0\n当前关卡目标：Red \n' "$level"
      tap 4,4 300; swap 3,3 3,4 300
      swap 2,3 3,3 380
      tap 4,4 460; tap 4,4 460
      swap 1,1 1,2 540
      tap 4,7 620; swap 5,5 6,5 620
      swap 2,2 2,3 700
      tap 1,1 780; tap 1,1 780; swap 6,6 6,7 780; } > "scripted-$level.txt"
    "$game" --headless --replay "scripted-$level.txt" --data-dir "first-$level" > "first-$level.out" 2>&1
    [[ $? == 1 ]] || fail "level $level: made-up draw counts were not reported: $(tail -20 "first-$level.out")"
    cp "first-$level/LevelLog.txt" "logged-$level.txt"

    # Every operation ran at the step it names, those sharing one as well.
    played="$(steps "logged-$level.txt" | sort -n | uniq -c)"
    [[ -n "$played" ]] || fail "level $level: nothing was logged: $(cat "logged-$level.txt")"
    while read -r count step; do
        grep -qx "$step" <(steps "scripted-$level.txt") \
            || fail "level $level: an operation ran at step $step, which no line names: $(cat "logged-$level.txt")"
    done <<< "$played"
    awk '$1 > 1 { shared = 1 } END { exit !shared }' <<< "$played" \
        || fail "level $level: no two operations at one step were logged: $(cat "logged-$level.txt")"

    "$game" --headless --replay "logged-$level.txt" --data-dir "second-$level" > "second-$level.out" 2>&1 \
        || fail "level $level: its log did not replay to itself: $(grep -A2 'replay:' "second-$level.out")"
    grep -q "the replayed log equals the logged one" "second-$level.out" || fail "$(tail -20 "second-$level.out")"
done
echo "shipped levels replay from their logs: ok"
