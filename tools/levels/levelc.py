#!/usr/bin/env python3
"""Level compiler: readable level sources -> the level files the game loads.

Reads tools/levels/src/*.txt and writes assets/MatchCoreJsonDatas/Level/Level_<id>.json; the star
scores of each level also go into its rows of the level table, assets/JsonData/LevelDataSet.json
(the rows whose levelAssetId is the level's id). The output is committed: the game never runs this.

Usage:
  tools/levels/levelc.py              compile every source and rewrite the files that changed
  tools/levels/levelc.py --check      compile and write nothing; exit 1 when a committed file is stale
  tools/levels/levelc.py FILE...      only these sources
Problems are printed as FILE:LINE: message, and nothing is written (exit 2).

Source format
=============
Lines of `key: value`, grid sections, blank lines and comments (`//` to the end of the line).

Level keys, first:
  level: 7                  the asset id: the level becomes Level_7.json
  moves: 25                 the move limit (shared by all boards of the level)
  seed: 1259                seed of the level's random source; the same seed gives the same board
                            on every attempt (0 = a new seed each attempt)
  stars: 2000 6300 10500    scores for one, two and three stars, ascending

Then one or more boards, each opened by a line `board:`. A level with several boards is played
board after board (sub-levels); each board has its own goals. Board keys:
  fill: empty               how the board starts: empty = every square gets a piece (the default),
                            generator = only the squares on the generators' fall paths, the rest
                            settles in before play; none = everything pours in from the generators
  fall: down                fall direction of the squares without an arrow: down, up, left, right
  goal: Red 20              a goal, repeat the key for more: a piece colour (Red Blue Yellow Purple
                            Green Bread) or a power-up (Bomb HorStrip VerStrip AirPlane Rainbow,
                            collected when it goes off) and how many to collect
  spawn: Red 10, Blue 10    the board's spawn table: the first fill and every generator without a
                            table of its own draw from it (required)
  spawn 3: Red 14, ...      a further board table, for players who keep failing: each attempt draws
                            r from 0 .. (failed attempts - 1) and uses the last table whose number is
                            at most r, so this one can come from the 5th attempt on
  table 1: Red 30, Blue 5   a spawn table of their own for the generators drawn `1` (1 .. 9)
  marker 1: Red             the marker icon over generators `1` (no marker without this key): Red
                            Blue Yellow Purple Green Bread AllBomb Bomb HorStrip VerStrip AirPlane
                            Rainbow, and the pair names of the game's generator styles
  wall: 3 0 right plank 2   an edge wall on a side (up down left right) of the square at column 3,
                            row 0 (rows count from 0 at the bottom): plank (1 to 3 layers, the
                            default 1) or rope; a wall never stands across a square's fall
  collector: 3 0, 5 0       collector squares (column, row from the bottom): a pizza that reaches
                            one is collected
  settings: 3 4 {"ChargeCount": 20}   the settings of the blocker at column 3, row 4 (a firework:
                            ChargeCount, ChargeType; a magic hat: MaxChargeCount,
                            MaxGenCountPerChargeFull, MaxGenCountPerUnit, targetEntityType,
                            targetType; a bubble machine, at its top-left square: MaxLife,
                            GenInterval, GenCount, its Size coming from its rectangle)
  first: 4 Rainbow, 4 Bomb  released before anything else by the generators of column 4 (columns
                            count from 0 at the left), in the order written

A spawn table entry is `Kind weight`, a kind being a piece colour or a power-up, followed by any of:
  max=N     never more than N of the kind on the board at once
  min=N     chosen before any draw while the board holds fewer than N
  total=N   at most N of the kind spawned in the whole level
  start=N every=N count=N   from move N on, every N moves, queue N of the kind (generator tables
            only: the board's table is never scheduled)
The weights are relative. An entry of weight 0 only comes through min= or a schedule.

Grids draw a board as the player sees it: the first line is the top row, one character per square,
every line as long as the others. A grid section is its header line followed by its rows.
  squares:   (required)
    .        a square
    #        a hole: no square there (odd shapes; pieces slide diagonally past holes)
    ^ v < >  a square whose pieces fall up, down, left, right; a square takes its pieces from the
             neighbour behind its arrow
    G        a generator: new pieces enter the board here, drawn from the board's spawn table
    1 .. 9   a generator drawing from `table N`
    A .. Z   a teleport entrance (any letter but G and V); the same letter in lower case is its
             exit: what leaves the entrance comes out at the exit
  arrows:    (optional, the same shape) the fall direction of single squares, generators and
             teleports included: ^ v < >, or . for the board's direction
  pieces:    (optional, the same shape) fixed starting pieces, which the first fill keeps: r b y p g o
             (Red Blue Yellow Purple Green Bread), power-ups @ Bomb, - HorStrip, | VerStrip,
             + AirPlane, * Rainbow; . leaves the square to the fill. Fixed pieces must not form a
             match already. Pre-level boosters never land on a fixed square, so a set-up stays whole.
  blockers:  (optional, the same shape) a blocker on each square, or . for none: b Box, s Stone
             (both take the whole square), i Ice, c Chain, u Bubble (over the square's piece),
             j Jelly, k Cola (under it), g Grass (the ground), o Cookie, z Pizza (both take the
             whole square, fall and can be swapped), x Cotton candy (a rectangle of x is one
             cotton candy over those squares), e Chocolate (spreads after a move that hits none),
             m Chocolate machine (pours chocolate; only absolute strikes remove it), t Carrot
             (grows down one square per hit beside it, four squares at most, then goes), n Bread
             machine (every third hit beside it turns three pieces into bread), f Firework (charged by
             its colour's matches and hits, then fires rockets along its row and column), h Magic hat
             (charged by hits, then turns squares into its target), w Bubble machine (a rectangle of
             w is one machine over those squares; it throws bubbles onto pieces); the whole square
             for each
  ground:    (optional, the same shape) a second blocker under the first, in the same letters
  floors:    (optional, the same shape) the layers of the square's blockers, 1 to 3 (. = 1);
             a kind keeps at most its own maximum (chain 2, jelly 2, bubble, cola and grass 1)

Blocker goals name the kind (Box Stone Ice Jelly Chain Bubble Cola Cookie Pizza CottonCandy Chocolate Carrot, at most as many as the boards
place; Grass: how many squares the grass must come to cover, laid where pieces on grass match).
"""
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCES = ROOT / "tools" / "levels" / "src"
LEVEL_DIR = ROOT / "assets" / "MatchCoreJsonDatas" / "Level"
LEVEL_TABLE = ROOT / "assets" / "JsonData" / "LevelDataSet.json"

FAIRY, PROP = 1, 2  # entity types
PIECES = {"Red": 1, "Blue": 2, "Yellow": 3, "Purple": 4, "Green": 5, "Bread": 6}
POWER_UPS = {"Bomb": 1, "HorStrip": 2, "VerStrip": 3, "AirPlane": 4, "Rainbow": 5}
KINDS = {name: (FAIRY, kind) for name, kind in PIECES.items()}
KINDS.update({name: (PROP, kind) for name, kind in POWER_UPS.items()})
# Goal numbers: pieces keep their colour number, power-ups follow from 8.
BLOCK = 3  # entity type of blockers
PART = 4  # entity type of edge walls
BLOCKERS = {"b": ("Box", 1, 3), "s": ("Stone", 18, 3), "i": ("Ice", 2, 3), "c": ("Chain", 9, 2),
            "u": ("Bubble", 15, 1), "j": ("Jelly", 4, 2), "k": ("Cola", 5, 1), "g": ("Grass", 3, 1),
            "o": ("Cookie", 7, 3), "z": ("Pizza", 10, 1), "x": ("CottonCandy", 6, 1),
            "e": ("Chocolate", 8, 1), "m": ("ChocolateMachine", 17, 1), "t": ("Carrot", 14, 1),
            "n": ("BreadMachine", 11, 1), "f": ("FireWork", 12, 1), "h": ("MagicHat", 13, 1),
            "w": ("BubbleMachine", 16, 1)}
WHOLE_SQUARE = {"b", "s", "o", "z", "x", "e", "m", "t", "n", "f", "h", "w"}  # no piece with them
SETTABLE = {"f", "h", "w"}  # blockers that take a settings: line
RECTANGLES = {"x", "w"}  # one blocker over a rectangle of its letter
HOLDS_PIECE = {"i", "c", "u"}  # the piece stays put under them
WALLS = {"plank": (1, 3), "rope": (2, 1)}
SIDES = {"up": (1, (0, 1)), "down": (2, (0, -1)), "left": (4, (-1, 0)), "right": (8, (1, 0))}
GOALS = dict(PIECES)
GOALS.update({name: kind + 7 for name, kind in POWER_UPS.items()})
GOALS.update({name: kind + 100 for name, kind, _ in BLOCKERS.values()})
MARKERS = {
    "Red": 1, "Blue": 2, "Yellow": 3, "Purple": 4, "Green": 5, "Bread": 6, "AllBomb": 100,
    "Bomb": 101, "HorStrip": 102, "VerStrip": 103, "AirPlane": 104, "Rainbow": 105,
    "HorAndVerStrip": 106, "AirPlaneAndHorStrip": 107, "AirPlaneAndVerStrip": 108,
    "AirPlaneAndBomb": 109, "BombAndHorStrip": 110, "BombAndVerStrip": 111, "RainbowAndHorStrip": 112,
    "RainbowAndVerStrip": 113, "RainbowAndAirPlane": 114, "RainbowAndBomb": 115,
    "BombAndCookie": 116, "HorStripAndCookie": 117, "VerStripAndCookie": 118,
    "AirPlaneAndCookie": 119, "RainbowAndCookie": 120, "Cookie": 200, "Pizza": 201,
    "CookieAndPizza": 202,
}
FILLS = {"none": 0, "empty": 1, "generator": 2}
DIRECTIONS = {"down": (0, -1), "up": (0, 1), "left": (-1, 0), "right": (1, 0)}
ARROWS = {"^": (0, 1), "v": (0, -1), "<": (-1, 0), ">": (1, 0)}
FIXED = {"r": (FAIRY, 1), "b": (FAIRY, 2), "y": (FAIRY, 3), "p": (FAIRY, 4), "g": (FAIRY, 5),
         "o": (FAIRY, 6), "@": (PROP, 1), "-": (PROP, 2), "|": (PROP, 3), "+": (PROP, 4),
         "*": (PROP, 5)}
TELEPORT_LETTERS = set("ABCDEFHIJKLMNOPQRSTUWXYZ")
SETTINGS = {"max": "Max", "min": "Min", "total": "Total", "start": "Start", "every": "Interval",
            "count": "Count"}
GRIDS = ("squares", "arrows", "pieces", "blockers", "ground", "floors")


class SourceError(Exception):
    def __init__(self, line, message):
        super().__init__(message)
        self.line = line


class Flat(dict):
    """A record written on one line of the output."""


def lookup(table, name, what, line):
    for key, value in table.items():
        if key.lower() == name.lower():
            return value
    raise SourceError(line, f"unknown {what} '{name}' (known: {', '.join(table)})")


def number(text, what, line, minimum=0):
    if not re.fullmatch(r"-?\d+", text):
        raise SourceError(line, f"{what}: '{text}' is not a whole number")
    value = int(text)
    if value < minimum:
        raise SourceError(line, f"{what}: {value} is below {minimum}")
    return value


def parse_entries(text, line, scheduled_allowed):
    """A spawn table's entries, as FallWeightElemtnData records."""
    entries = []
    for item in text.split(","):
        words = item.split()
        if len(words) < 2:
            raise SourceError(line, f"spawn entry '{item.strip()}': write the kind and its weight")
        entity_type, kind = lookup(KINDS, words[0], "kind", line)
        record = Flat(EntityType=entity_type, Type=kind, Weight=number(words[1], "weight", line),
                      Total=0, Max=0, Min=0, Start=0, Interval=0, Count=0)
        for setting in words[2:]:
            name, _, value = setting.partition("=")
            field = lookup(SETTINGS, name, "spawn setting", line)
            record[field] = number(value, setting, line)
        if (record["Interval"] > 0) != (record["Count"] > 0):
            raise SourceError(line, f"{words[0]}: a schedule needs both every= and count=")
        if record["Interval"] and not scheduled_allowed:
            raise SourceError(line, f"{words[0]}: the board's table is never scheduled; "
                                    "give the generators a table of their own")
        if any(e["EntityType"] == entity_type and e["Type"] == kind for e in entries):
            raise SourceError(line, f"{words[0]} is in this table twice")
        entries.append(record)
    return entries


class Board:
    def __init__(self, line):
        self.line = line
        self.fill = FILLS["empty"]
        self.fall = DIRECTIONS["down"]
        self.goals = []
        self.spawn = {}      # failed count -> entries
        self.tables = {}     # generator digit -> (entries, line)
        self.markers = {}    # generator digit -> (style, line)
        self.first = []      # (column, kind, line)
        self.walls = []      # (column, row, side, kind, layers, line)
        self.collectors = []  # (column, row, line)
        self.settings = {}   # (column, row) -> (settings, line)
        self.grids = {}      # grid name -> (rows, header line, row lines)

    def key(self, key, value, line):
        if key == "fill":
            self.fill = lookup(FILLS, value, "fill", line)
        elif key == "fall":
            self.fall = lookup(DIRECTIONS, value, "fall direction", line)
        elif key == "goal":
            words = value.split()
            if len(words) != 2:
                raise SourceError(line, "goal: write the kind and the count, e.g. 'goal: Red 20'")
            self.goals.append(Flat(TargetType=lookup(GOALS, words[0], "goal", line),
                                   TargetCount=number(words[1], "goal count", line, 1)))
        elif key == "spawn" or key.startswith("spawn "):
            failed = number(key[5:].strip() or "0", "spawn table number", line)
            if failed in self.spawn:
                raise SourceError(line, f"spawn table {failed} is given twice")
            self.spawn[failed] = parse_entries(value, line, scheduled_allowed=False)
        elif key.startswith("table "):
            digit = self.digit(key[6:], line)
            if digit in self.tables:
                raise SourceError(line, f"table {digit} is given twice")
            self.tables[digit] = (parse_entries(value, line, scheduled_allowed=True), line)
        elif key.startswith("marker "):
            self.markers[self.digit(key[7:], line)] = (lookup(MARKERS, value, "marker", line), line)
        elif key == "wall":
            words = value.split()
            if len(words) not in (4, 5):
                raise SourceError(line, "wall: write column, row, side and kind, e.g. 'wall: 3 0 right plank 2'")
            kind, most = lookup(WALLS, words[3], "wall", line)
            layers = number(words[4], "wall layers", line, 1) if len(words) == 5 else 1
            if layers > most:
                raise SourceError(line, f"a {words[3]} has at most {most} layers")
            self.walls.append((number(words[0], "column", line), number(words[1], "row", line),
                               lookup(SIDES, words[2], "side", line), kind, layers, line))
        elif key == "collector":
            for item in value.split(","):
                words = item.split()
                if len(words) != 2:
                    raise SourceError(line, f"collector: '{item.strip()}': write the column and the row")
                self.collectors.append((number(words[0], "column", line), number(words[1], "row", line), line))
        elif key == "settings":
            words = value.split(None, 2)
            if len(words) != 3:
                raise SourceError(line, 'settings: write column, row and a JSON object, e.g. \'settings: 3 4 {"ChargeCount": 20}\'')
            where = (number(words[0], "column", line), number(words[1], "row", line))
            try:
                settings = json.loads(words[2])
            except ValueError as error:
                raise SourceError(line, f"settings: {error}")
            if not isinstance(settings, dict):
                raise SourceError(line, "settings: a JSON object")
            if where in self.settings:
                raise SourceError(line, f"settings of ({where[0]},{where[1]}) are given twice")
            self.settings[where] = (settings, line)
        elif key == "first":
            for item in value.split(","):
                words = item.split()
                if len(words) != 2:
                    raise SourceError(line, f"first: '{item.strip()}': write the column and the kind")
                self.first.append((number(words[0], "column", line), lookup(KINDS, words[1], "kind", line),
                                   line))
        else:
            raise SourceError(line, f"unknown board key '{key}'")

    def place_blockers(self, square, ch, fixed, cell, col, row, line, counts):
        letters = [cell(name, col, row) for name in ("blockers", "ground")]
        floors = cell("floors", col, row)
        if floors != "." and floors not in "123":
            raise SourceError(line, f"'{floors}' at ({col},{row}) in 'floors' is no layer count (1 to 3)")
        layers = int(floors) if floors != "." else 1
        placed = [letter for letter in letters if letter != "."]
        if not placed:
            if floors != ".":
                raise SourceError(line, f"({col},{row}) has layers in 'floors' but no blocker")
            return
        if ch == "#":
            raise SourceError(line, f"({col},{row}) is a hole: no blocker there")
        for letter in placed:
            if letter not in BLOCKERS:
                raise SourceError(line, f"'{letter}' at ({col},{row}) is no blocker letter")
            if (letter in WHOLE_SQUARE or letter in HOLDS_PIECE) and square.get("IsGenerator"):
                raise SourceError(line, f"({col},{row}) is a generator: no {BLOCKERS[letter][0]} there")
            if letter in WHOLE_SQUARE and (fixed != "." or len(placed) > 1):
                raise SourceError(line, f"a {BLOCKERS[letter][0]} at ({col},{row}) takes the whole square")
        if len(placed) == 2 and placed[0] in "jkg" and placed[1] not in "jkg":
            raise SourceError(line, f"({col},{row}): the ground blocker goes under the other one")
        if len({BLOCKERS[letter][0] for letter in placed}) < len(placed) or (
                len(placed) == 2 and placed[0] in "jkg" and placed[1] in "jkg"):
            raise SourceError(line, f"({col},{row}): two blockers of one layer")
        entries = square.setdefault("EntityArr", [])
        for letter in placed:
            name, kind, most = BLOCKERS[letter]
            settings = dict(self.settings.get((col, row), ({}, 0))[0])
            if letter in RECTANGLES:
                square["CantSetPreItem"] = True
                if (col, row) not in self.rectangles[letter]:
                    continue  # covered by the blocker of its rectangle's top-left square
                size = self.rectangles[letter][(col, row)]
                settings["Size"] = {"x": size[0], "y": size[1]}
            if settings:
                self.used_settings.add((col, row))
                entries.append(Flat(EntityType=BLOCK, Type=kind, Floor=1,
                                    AdditionalAttribute=Flat(Json=json.dumps(settings))))
            else:
                entries.append(Flat(EntityType=BLOCK, Type=kind, Floor=min(layers, most)))
            counts[kind] = counts.get(kind, 0) + 1
        if placed[0] in WHOLE_SQUARE or placed[0] in HOLDS_PIECE:
            square["CantSetPreItem"] = True

    def blocker_rectangles(self, cell, width, height, letter):
        """(column, row) of the top-left square of each rectangle of `letter` -> (columns, rows)."""
        taken, out = set(), {}
        for row in range(height - 1, -1, -1):
            for col in range(width):
                if (col, row) in taken or cell("blockers", col, row) != letter:
                    continue
                cols = 1
                while col + cols < width and cell("blockers", col + cols, row) == letter and (col + cols, row) not in taken:
                    cols += 1
                rows = 1
                while row - rows >= 0 and all(cell("blockers", col + i, row - rows) == letter for i in range(cols)):
                    rows += 1
                for i in range(cols):
                    for j in range(rows):
                        taken.add((col + i, row - j))
                out[(col, row)] = (cols, rows)
        return out

    def place_walls(self, squares, width, height):
        at = {(s["Position"]["x"], s["Position"]["y"]): s for s in squares}
        for col, row, (side, step), kind, layers, line in self.walls:
            square = at.get((col, row))
            near = at.get((col + step[0], row + step[1]))
            if not square or square.get("IsNull") or not near or near.get("IsNull"):
                raise SourceError(line, f"a wall at ({col},{row}) needs a square on both of its sides")
            for one, other in ((square, near), (near, square)):
                d = one["Direction"]
                if (other["Position"]["x"] - one["Position"]["x"], other["Position"]["y"] - one["Position"]["y"]) \
                        == (d["x"], d["y"]):
                    raise SourceError(line, f"the wall at ({col},{row}) stands across the fall")
            square.setdefault("PartList", []).append(Flat(
                EntityType=PART, Type=kind, Floor=layers,
                AdditionalAttribute=Flat(Json=json.dumps({"RelativeLocation": side}))))

    @staticmethod
    def digit(text, line):
        text = text.strip()
        if not re.fullmatch(r"[1-9]", text):
            raise SourceError(line, f"'{text}': generator tables are numbered 1 to 9")
        return text

    def compile(self):
        if "squares" not in self.grids:
            raise SourceError(self.line, "the board has no 'squares:' grid")
        if 0 not in self.spawn:
            raise SourceError(self.line, "the board has no 'spawn:' table")
        if not self.goals:
            raise SourceError(self.line, "the board has no goal")
        rows, grid_line, row_lines = self.grids["squares"]
        height, width = len(rows), len(rows[0])
        for row, line in zip(rows, row_lines):
            if len(row) != width:
                raise SourceError(line, f"this row of 'squares' is {len(row)} long, the first one {width}")
        for name, (overlay, line, _) in self.grids.items():
            if len(overlay) != height or any(len(r) != width for r in overlay):
                raise SourceError(line, f"'{name}' must be {width} wide and {height} high like 'squares'")

        def cell(name, col, row):
            return self.grids[name][0][height - 1 - row][col] if name in self.grids else "."

        squares, entrances, exits, used_tables, generator_cols = [], {}, {}, set(), set()
        blocker_counts = {}
        self.rectangles = {letter: self.blocker_rectangles(cell, width, height, letter) for letter in RECTANGLES}
        self.used_settings = set()
        for row in range(height):
            line = self.grids["squares"][2][height - 1 - row]
            for col in range(width):
                ch, arrow, fixed = cell("squares", col, row), cell("arrows", col, row), cell("pieces", col, row)
                if arrow != "." and arrow not in ARROWS:
                    raise SourceError(line, f"'{arrow}' at ({col},{row}) in 'arrows' is no arrow")
                direction = ARROWS.get(arrow, ARROWS.get(ch, self.fall))
                square = Flat(Position=Flat(x=col, y=row), Direction=Flat(x=direction[0], y=direction[1]))
                if ch == "#":
                    if arrow != "." or fixed != ".":
                        raise SourceError(line, f"({col},{row}) is a hole: no arrow or piece there")
                    square["IsNull"] = True
                elif ch == "G" or ch in "123456789":
                    square["IsGenerator"] = True
                    generator_cols.add(col)
                    data = Flat(Style=0)
                    if ch != "G":
                        if ch not in self.tables:
                            raise SourceError(line, f"generator '{ch}' at ({col},{row}) has no 'table {ch}:'")
                        used_tables.add(ch)
                        data = Flat(Style=self.markers.get(ch, (0, 0))[0],
                                    Weight={"FailedCount": 0, "Weights": self.tables[ch][0]})
                    square["GeneratorData"] = data
                elif ch.upper() in TELEPORT_LETTERS:
                    ends = entrances if ch.isupper() else exits
                    if ch.upper() in ends:
                        raise SourceError(line, f"teleport '{ch}' is drawn twice")
                    ends[ch.upper()] = square
                elif ch != "." and ch not in ARROWS:
                    raise SourceError(line, f"'{ch}' at ({col},{row}) is no square character")
                if fixed != ".":
                    if fixed not in FIXED:
                        raise SourceError(line, f"'{fixed}' at ({col},{row}) in 'pieces' is no piece")
                    square["CantSetPreItem"] = True
                    square["EntityArr"] = [Flat(EntityType=FIXED[fixed][0], Type=FIXED[fixed][1])]
                self.place_blockers(square, ch, fixed, cell, col, row, line, blocker_counts)
                squares.append(square)
        for letter in sorted(set(entrances) | set(exits)):
            if letter not in entrances or letter not in exits:
                raise SourceError(grid_line, f"teleport {letter} needs an entrance '{letter}' "
                                             f"and an exit '{letter.lower()}'")
            enter, leave = entrances[letter], exits[letter]
            enter["IsTeleportEnter"] = True
            enter["TeleportExitPos"] = leave["Position"]
            leave["IsTeleportExit"] = True
            leave["TeleportEnterPos"] = enter["Position"]
        for digit, (_, line) in self.tables.items():
            if digit not in used_tables:
                raise SourceError(line, f"table {digit} is drawn by no generator")
        for digit, (_, line) in self.markers.items():
            if digit not in self.tables:
                raise SourceError(line, f"marker {digit} has no table {digit}")
        for col, _, line in self.first:
            if col not in generator_cols:
                raise SourceError(line, f"first: column {col} has no generator")
        for (col, row), (_, line) in self.settings.items():
            if (col, row) not in self.used_settings or cell("blockers", col, row) not in SETTABLE:
                raise SourceError(line, f"settings: ({col},{row}) holds no firework, magic hat or "
                                        "bubble machine's top-left square")
        self.place_walls(squares, width, height)
        for col, row, line in self.collectors:
            square = next((s for s in squares if s["Position"] == {"x": col, "y": row}), None)
            if not square or square.get("IsNull"):
                raise SourceError(line, f"collector: ({col},{row}) is no square")
            square["IsCollector"] = True
        for goal in self.goals:
            kind = goal["TargetType"] - 100
            spreads = kind == 8 and blocker_counts.get(17)  # a machine makes more chocolate
            if kind > 0 and kind != 3 and not spreads and goal["TargetCount"] > blocker_counts.get(kind, 0):
                raise SourceError(self.line, f"a goal of {goal['TargetCount']} of blocker kind {kind}, "
                                             f"but the board places {blocker_counts.get(kind, 0)}")
            if kind == 3 and not blocker_counts.get(3):
                raise SourceError(self.line, "a grass goal needs grass on the board to spread from")
        # The board walks this list from its end.
        pre = [Flat(EntityType=t, Type=k, OriginalPosX=col) for col, (t, k), _ in reversed(self.first)]
        return {
            "MaxRows": height,
            "MaxCols": width,
            "FillType": self.fill,
            "FallWeights": [{"FailedCount": n, "Weights": self.spawn[n]} for n in sorted(self.spawn)],
            "PreEntities": pre,
            "LevelTargetDatas": self.goals,
            "LevelSquares": squares,
        }


def parse(path):
    """The level record of one source file."""
    level, boards, grid = {}, [], None
    for number_, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        text = raw.split("//", 1)[0].strip()
        if grid is not None:
            if text and ":" not in text:
                grid[0].append(text)
                grid[2].append(number_)
                continue
            if not grid[0]:
                raise SourceError(grid[1], "the grid has no rows")
            grid = None
        if not text:
            continue
        key, colon, value = (part.strip() for part in text.partition(":"))
        if not colon:
            raise SourceError(number_, f"'{text}' is neither 'key: value' nor part of a grid")
        if key == "board":
            boards.append(Board(number_))
        elif key in ("level", "moves", "seed", "stars"):
            if boards:
                raise SourceError(number_, f"'{key}' belongs before the first board")
            level[key] = (value, number_)
        elif not boards:
            raise SourceError(number_, f"unknown level key '{key}' (boards start with 'board:')")
        elif key in GRIDS:
            if key in boards[-1].grids:
                raise SourceError(number_, f"the board has two '{key}' grids")
            grid = ([], number_, [])
            boards[-1].grids[key] = grid
        else:
            boards[-1].key(key, value, number_)
    if grid is not None and not grid[0]:
        raise SourceError(grid[1], "the grid has no rows")
    for key in ("level", "moves", "seed", "stars"):
        if key not in level:
            raise SourceError(0, f"'{key}:' is missing")
    if not boards:
        raise SourceError(0, "the level has no board")
    stars_text, stars_line = level["stars"]
    stars = [number(s, "stars", stars_line, 1) for s in stars_text.split()]
    if len(stars) != 3 or not stars[0] < stars[1] < stars[2]:
        raise SourceError(stars_line, "stars: three scores, ascending")
    return {
        "LevelID": number(level["level"][0], "level", level["level"][1], 1),
        "Seed": number(level["seed"][0], "seed", level["seed"][1]),
        "LimitValue": number(level["moves"][0], "moves", level["moves"][1], 1),
        "StarNeedScoreList": stars,
        "Fields": [board.compile() for board in boards],
    }


def emit(value, depth=0):
    if isinstance(value, Flat) or not isinstance(value, (dict, list)) or (
            isinstance(value, list) and not any(isinstance(v, (dict, list)) for v in value)):
        return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    pad, inner = "  " * depth, "  " * (depth + 1)
    if isinstance(value, dict):
        body = ",\n".join(f'{inner}"{k}": {emit(v, depth + 1)}' for k, v in value.items())
        return "{\n" + body + "\n" + pad + "}"
    return "[\n" + ",\n".join(inner + emit(v, depth + 1) for v in value) + "\n" + pad + "]"


def sync_table(text, stars_by_asset):
    """The level table's text with each compiled level's stars in its rows."""
    found, lines = set(), text.split("\n")
    for i, line in enumerate(lines):
        match = re.search(r'"levelAssetId":\s*(\d+)', line)
        if match and int(match.group(1)) in stars_by_asset:
            asset = int(match.group(1))
            found.add(asset)
            stars = json.dumps(stars_by_asset[asset], separators=(", ", ": "))
            lines[i] = re.sub(r'"starNeedScoreList":\s*\[[^\]]*\]', f'"starNeedScoreList": {stars}', line)
    missing = sorted(set(stars_by_asset) - found)
    return "\n".join(lines), missing


def main(argv):
    check = "--check" in argv
    paths = [Path(a) for a in argv if a != "--check"] or sorted(SOURCES.glob("*.txt"))
    outputs, stars, failed = {}, {}, False
    for path in paths:
        try:
            level = parse(path)
        except SourceError as error:
            print(f"{path}:{error.line}: {error}", file=sys.stderr)
            failed = True
            continue
        target = LEVEL_DIR / f"Level_{level['LevelID']}.json"
        if target in outputs:
            print(f"{path}: level {level['LevelID']} is compiled from two sources", file=sys.stderr)
            failed = True
        outputs[target] = emit(level) + "\n"
        stars[level["LevelID"]] = level["StarNeedScoreList"]
    table, missing = sync_table(LEVEL_TABLE.read_text(encoding="utf-8"), stars)
    for asset in missing:
        print(f"{LEVEL_TABLE}: no row plays level asset {asset}; add one", file=sys.stderr)
        failed = True
    if failed:
        return 2
    outputs[LEVEL_TABLE] = table
    stale = [p for p, t in outputs.items() if not p.exists() or p.read_text(encoding="utf-8") != t]
    for path in stale:
        if check:
            print(f"stale: {path.relative_to(ROOT)}", file=sys.stderr)
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(outputs[path], encoding="utf-8")
            print(f"wrote {path.relative_to(ROOT)}")
    return 1 if check and stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
