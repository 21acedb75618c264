#!/usr/bin/env bash
# Set-up, then every test: a normal build, an AddressSanitizer + UndefinedBehaviorSanitizer build,
# and a short run of every fuzz target (a clang build with libFuzzer).
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS="$(nproc)"

bash scripts/setup.sh build
bash scripts/setup.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON
bash scripts/setup.sh build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DGAME_FUZZ=ON -DGAME_TESTS=OFF -DGAME_BENCH=OFF

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

status=0
echo "== format"
bash scripts/check_format.sh || status=1
echo "== tests (release)"
ctest --test-dir build -j "$JOBS" --output-on-failure --timeout 600 || status=1
echo "== tests (asan+ubsan)"
ctest --test-dir build-asan -j "$JOBS" --output-on-failure --timeout 900 || status=1

echo "== fuzz (every seed, then a few thousand inputs per target)"
bash fuzz/run.sh build-fuzz 3000 || status=1

echo "== benchmarks (smoke)"
for b in build/bin/bench_*; do
  [[ -x "$b" ]] || continue
  "$b" --benchmark_min_time=0.01 >/tmp/game-bench.log 2>&1 || { cat /tmp/game-bench.log; echo "benchmark $b failed"; status=1; }
done

echo "== game smoke"
build/bin/game --headless --frames 300 --data-dir "$(mktemp -d)" || status=1
level_log="$(build/bin/game --headless --level 1 --frames 600 --data-dir "$(mktemp -d)" 2>&1)" || status=1
grep -q "GameState.Playing" <<<"$level_log" || { tail -20 <<<"$level_log"; echo "game --level 1 did not reach Playing"; status=1; }
exit $status
