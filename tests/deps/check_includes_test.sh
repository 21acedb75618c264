#!/usr/bin/env bash
# The dependency check refuses an include upwards and one into the board outside the allowance.
set -u
checker="$1"
dir=$(mktemp -d); trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/src/board" "$dir/src/ui" "$dir/src/engine"
printf '#include "engine/core/Log.hpp"\n' >"$dir/src/board/Fine.cpp"
printf '#include "board/level/CoreManager.hpp"\n' >"$dir/src/ui/Allowed.cpp"
python3 "$checker" "$dir/src" >/dev/null || { echo "a tree that follows the rule was refused"; exit 1; }
for bad in 'board/Up.cpp:ui/UIManager.hpp' 'ui/Deep.cpp:board/motion/Moveable.hpp' 'engine/Up.cpp:frame/events/GameEvent.hpp'; do
  file="${bad%%:*}"; header="${bad#*:}"
  printf '#include "%s"\n' "$header" >"$dir/src/$file"
  if python3 "$checker" "$dir/src" >/dev/null; then echo "$file including $header was not refused"; exit 1; fi
  rm "$dir/src/$file"
done
echo "dependency check: refuses what it must"
