#!/usr/bin/env bash
# The game's analytics reach the stand-in services' records in the data folder, and the remote
# configuration there steers the level table's A/B group.
set -uo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*"; exit 1; }

mkdir data
printf '{"LevelType": "1"}' > data/remote_config.json
"$game" --headless --level 1 --frames 600 --data-dir data > run.out 2>&1 || fail "the game failed: $(tail -5 run.out)"
grep -q "GameState.Playing" run.out || fail "the level did not start: $(tail -5 run.out)"
grep -q "ABTest：B包用户" run.out || fail "the remote level type was not used"

for file in event_analytics attribution; do
  for event in login_request_version login_request_userid login_check_bundle level_start; do
    grep -q "\"event\":\"$event\"" "data/$file.jsonl" || fail "$file.jsonl has no $event"
  done
done
grep -q '"event":"level_start_1"' data/attribution.jsonl || fail "attribution.jsonl has no level_start_1"
grep -q '"event":"level_start"' data/general_analytics.jsonl || fail "general_analytics.jsonl has no level_start"
if grep -q '"event":"login_' data/general_analytics.jsonl; then fail "general analytics got a login step"; fi
grep -q '"op":"initialize"' data/ad_network.jsonl || fail "the ad network was not started"
machine=$(head -n 1 data/FairyGarden 2>/dev/null)
[[ -n "$machine" ]] || fail "no device identity file"
if grep -qF "$machine" data/*.jsonl; then fail "the device identity reached a service"; fi
echo "ok"
