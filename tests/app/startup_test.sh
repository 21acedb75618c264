#!/usr/bin/env bash
# A fresh data folder starts, registers with the embedded service under a random device identity
# kept in an owner-only file, and finishes start-up; a second start logs in as the same player;
# neither the identity nor the user id appears in the output.
set -uo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

for run in 1 2; do
    "$game" --headless --frames 300 --data-dir "$work/data" > "$work/run$run.out" 2>&1 \
        || fail "run $run failed: $(tail -5 "$work/run$run.out")"
    grep -q "游戏启动完毕" "$work/run$run.out" || fail "run $run did not finish start-up"
done
grep -q '"isRegister":1' "$work/run1.out" || fail "the first start did not register"
grep -q '"isRegister":0' "$work/run2.out" || fail "the second start registered again"

identity_file="$work/data/FairyGarden"
[[ -f "$identity_file" ]] || fail "no identity file"
[[ "$(stat -c %a "$identity_file")" == 600 ]] || fail "the identity file is not owner-only"
identity="$(head -n 1 "$identity_file")"
[[ "$identity" =~ ^[0-9a-f]{32}$ ]] || fail "the identity is not a random id: $identity"

users="$(python3 -c 'import sqlite3, sys
rows = sqlite3.connect(sys.argv[1]).execute("SELECT user_id, machine_code FROM users").fetchall()
print(" ".join(f"{u}:{m}" for u, m in rows))' "$work/data/backend.sqlite3")"
[[ "$users" == *":$identity" && "$users" != *" "* ]] || fail "not one player for the device: $users"
user_id="${users%%:*}"

for run in 1 2; do
    ! grep -qF "$identity" "$work/run$run.out" || fail "run $run logged the device identity"
    ! grep -qwF "$user_id" "$work/run$run.out" || fail "run $run logged the user id"
done
echo "start-up: ok"
