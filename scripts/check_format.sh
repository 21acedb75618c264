#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what the committed .clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "check_format: clang-format is not installed" >&2; exit 1; }
bad=$(git ls-files '*.cpp' '*.hpp' '*.h' | xargs -r clang-format --dry-run 2>&1 | grep -oE '^[^:]+:[0-9]+:[0-9]+: (warning|error)' | cut -d: -f1 | sort -u || true)
if [[ -n "$bad" ]]; then
  echo "These files differ from .clang-format (run: clang-format -i FILE):"
  sed 's/^/  /' <<<"$bad"
  exit 1
fi
echo "format: every C++ file matches .clang-format"
