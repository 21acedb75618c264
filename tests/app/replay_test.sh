#!/usr/bin/env bash
# game --replay end to end: a level log replays to itself, a changed draw count is found with its
# line, a replay that ends while a cascade still runs ends cleanly, and a malformed or missing log
# is refused with exit code 2.
set -uo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*"; exit 1; }

# Three swipes on level 1 with made-up draw counts; the first replay writes the true log.
printf '当前关卡：1\n当前关卡种子：1037\n当前关卡目标：Red \n' > header.txt
{ cat header.txt
  printf '将格子1【3,3】()和格子2【3,4】()互换位置时间【300】  [0]\n'
  printf '将格子1【2,3】()和格子2【3,3】()互换位置时间【400】  [0]\n'
  printf '双击格子【4,4】()时间【500】  [0]\n'; } > guessed.txt
"$game" --headless --replay guessed.txt --data-dir first > first.out 2>&1
[[ $? == 1 ]] || fail "made-up draw counts were not reported: $(cat first.out)"
grep -q "line 4 differs" first.out || fail "$(cat first.out)"

cp first/LevelLog.txt logged.txt
[[ $(wc -l < logged.txt) == 6 ]] || fail "the replayed log is not complete: $(cat logged.txt)"
"$game" --headless --replay logged.txt --data-dir second > second.out 2>&1 || fail "$(cat second.out)"
grep -q "the replayed log equals the logged one (6 lines)" second.out || fail "$(cat second.out)"
cmp -s logged.txt second/LevelLog.txt || fail "the second replay wrote another log"

sed '5s/\[[0-9]*\]$/[9999]/' logged.txt > changed.txt
"$game" --headless --replay changed.txt --data-dir third > third.out 2>&1
[[ $? == 1 ]] || fail "a changed draw count was not reported"
grep -q "line 5 differs" third.out || fail "$(cat third.out)"

# A matching swap, then a tap 40 steps later: the replay ends at the tap, while the board still
# falls and refills, and the program quits from there (the sanitizer build sees any dangling read).
{ cat header.txt
  printf '将格子1【3,3】()和格子2【4,3】()互换位置时间【300】  [0]\n'
  printf '双击格子【0,0】()时间【340】  [0]\n'; } > cascade-guessed.txt
"$game" --headless --replay cascade-guessed.txt --data-dir cascade-first > cascade-first.out 2>&1
[[ $? == 1 ]] || fail "made-up draw counts were not reported: $(cat cascade-first.out)"
cp cascade-first/LevelLog.txt cascade.txt
"$game" --headless --replay cascade.txt --data-dir cascade-second > cascade.out 2>&1 \
    || fail "a replay ending mid-cascade did not end cleanly: $(tail -40 cascade.out)"
grep -q "the replayed log equals the logged one (5 lines)" cascade.out || fail "$(tail -40 cascade.out)"

{ cat header.txt; printf '双击格子【4,x】()时间【500】  [0]\n'; } > malformed.txt
"$game" --headless --replay malformed.txt --data-dir fourth > fourth.out 2>&1
[[ $? == 2 ]] || fail "a malformed log was not refused"
grep -q "malformed.txt: cannot be played: line 4:" fourth.out || fail "$(cat fourth.out)"

{ cat header.txt; printf '双击格子【4,4】()时间【2147483647】  [0]\n'; } > far.txt
timeout 60 "$game" --headless --replay far.txt --data-dir far > far.out 2>&1
[[ $? == 2 ]] || fail "a step no level reaches was not refused: $(cat far.out)"
grep -q "far.txt: cannot be played: line 4: step 2147483647 is beyond" far.out || fail "$(cat far.out)"

# A crash in the middle of a write leaves the last line cut short: the rest still replays.
{ head -n 4 logged.txt; printf '将格子1【2,3】()和格子2【3,3】()互换位置时'; } > torn.txt
timeout 60 "$game" --headless --replay torn.txt --data-dir torn > torn.out 2>&1 || fail "$(cat torn.out)"
grep -q "the last line was cut short and is ignored" torn.out || fail "$(cat torn.out)"
grep -q "the replayed log equals the logged one (4 lines)" torn.out || fail "$(cat torn.out)"

"$game" --headless --replay missing.txt --data-dir fifth > fifth.out 2>&1
[[ $? == 2 ]] || fail "a missing log was not refused"
echo "replay end to end: ok"
