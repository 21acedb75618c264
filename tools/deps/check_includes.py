#!/usr/bin/env python3
"""Checks the one-way dependency rule between the src/ folders over their #include lines.

engine <- frame <- board <- pieces <- blockers, and frame <- backend <- analytics <- ui <- map;
the embedded backend service stands on engine alone; app may use everything. ui and map reach the
board only through the headers in BOARD_ALLOWANCE (docs/DESIGN.md, "Dependencies", says why).
Prints every include against the rule and exits 1 if there is one.
"""
import pathlib
import re
import sys

USES = {
    "engine": set(),
    "frame": {"engine"},
    "board": {"frame"},
    "pieces": {"board"},
    "blockers": {"pieces"},
    "backend": {"frame"},
    "analytics": {"backend"},
    "ui": {"analytics"},
    "map": {"ui"},
    "service": {"engine"},
}

# The level session as the windows see it: the level controller's state and calls, the goals, the
# score, and the tutorial gate the guides set.
BOARD_ALLOWANCE = {
    "board/data/EnumNames.hpp",
    "board/data/ItemEffectType.hpp",
    "board/data/LevelTargetType.hpp",
    "board/data/StartLevelData.hpp",
    "board/entity/BoardContext.hpp",
    "board/field/Field.hpp",
    "board/goals/FieldTargetCounter.hpp",
    "board/goals/LevelTargetTool.hpp",
    "board/input/CurLevelGuideState.hpp",
    "board/input/GuideBoardView.hpp",
    "board/input/GuideHelper.hpp",
    "board/input/GuideInLevelHelper.hpp",
    "board/level/CoreManager.hpp",
    "board/level/NativeEnforceWindows.hpp",
    "board/score/ScoreManager.hpp",
    "board/scoreui/IScoreWindow.hpp",
    "board/scoreui/ScoreUIManger.hpp",
}
ALLOWANCE_USERS = {"ui", "map"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/([^"]+)"')


def reachable(folder):
    seen, todo = set(), [folder]
    while todo:
        for used in USES.get(todo.pop(), ()):
            if used not in seen:
                seen.add(used)
                todo.append(used)
    return seen | {folder}


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "src")
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".cpp", ".hpp", ".h") or not path.is_file():
            continue
        folder = path.relative_to(src).parts[0]
        if folder == "app":
            continue
        if folder not in USES:
            faults.append(f"{path.relative_to(src)}: the folder '{folder}' has no place in the dependency rule")
            continue
        allowed = reachable(folder)
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target, rest = match.group(1), match.group(2)
            header = f"{target}/{rest}"
            if target in allowed:
                continue
            if folder in ALLOWANCE_USERS and header in BOARD_ALLOWANCE:
                continue
            if target not in USES and target != "app":
                continue  # not one of ours (a system or third-party header written with quotes)
            faults.append(f"{path.relative_to(src)}:{number}: {folder} may not include {header}")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) against the dependency rule")
        return 1
    print("dependencies: every include follows the rule")
    return 0


if __name__ == "__main__":
    sys.exit(main())
