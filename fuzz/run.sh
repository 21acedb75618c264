#!/usr/bin/env bash
# Runs every fuzz target of BUILD_DIR (a GAME_FUZZ build) over its seeds, then for RUNS more inputs
# each. Seeds: the shipped files of the target's kind and the target's own folder under
# fuzz/corpus/ (the reproducers of every fault found so far). New inputs go to a temporary folder,
# never into the tree.
# Usage: fuzz/run.sh BUILD_DIR [RUNS] [extra libFuzzer options...]
set -euo pipefail
cd "$(dirname "$0")/.."
build="$1"
runs="${2:-3000}"
shift $(($# < 2 ? $# : 2))

seeds() {
  case "$1" in
    level) echo assets/MatchCoreJsonDatas/Level ;;
    tables) echo assets/JsonData ;;
    templates) echo assets/MatchCorePrefabs assets/MatchCoreEffects assets/UIPrefabs ;;
    server_replies) echo assets/Config assets/JsonData ;;
  esac
  echo "fuzz/corpus/$1"
}

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
status=0
for target in "$build"/bin/fuzz_*; do
  [[ -x "$target" ]] || continue
  name="${target##*/fuzz_}"
  # shellcheck disable=SC2046
  dirs=($(seeds "$name"))
  files=()
  for d in "${dirs[@]}"; do
    [[ -d "$d" ]] && while IFS= read -r f; do files+=("$f"); done < <(find "$d" -type f | sort)
  done
  log="$(mktemp)"
  work="$(mktemp -d)"
  # Every seed once, then new inputs grown from them.
  if { ((${#files[@]} == 0)) || "$target" "${files[@]}" >"$log" 2>&1; } \
    && "$target" -runs="$runs" -max_len=65536 -timeout=10 "$@" "$work" "${dirs[@]}" >>"$log" 2>&1; then
    echo "fuzz $name: ${#files[@]} seeds and $runs inputs, no fault"
  else
    tail -40 "$log"
    echo "fuzz $name: FAILED (the input is in the lines above; keep it under fuzz/corpus/$name/)"
    status=1
  fi
  rm -rf "$log" "$work"
done
exit $status
