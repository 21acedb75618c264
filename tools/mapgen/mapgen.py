#!/usr/bin/env python3
"""Writes the main map's templates under assets/UIPrefabs (the output is committed):

  MapCanvas, MapNodePos0..N-1 (blocks of level anchors along a winding road over one background
  scene each), MainMapChapterNode (a level button), MapStarGroup (the stars of a level),
  MainMapEndNodeCover (the cloud above the last level).

Run it again after changing the layout: python3 tools/mapgen/mapgen.py [ASSETS_DIR]
"""
import json
import math
import pathlib
import sys

BLOCKS = 6
BLOCK_WIDTH = 1080
BLOCK_HEIGHT = 1920
SCENES = 4  # background scenes "map_bg_<n>" in the MainScnUI_Map atlas


def rect(size=(0, 0), pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=False):
    r = {"type": "RectTransform", "sizeDelta": list(size), "anchoredPosition": list(pos), "pivot": list(pivot)}
    if stretch:
        r.update({"anchorMin": [0, 0], "anchorMax": [1, 1]})
    else:
        r.update({"anchorMin": list(anchor), "anchorMax": list(anchor)})
    return r


def node(name, components=(), children=(), active=True):
    n = {"name": name, "layer": "UI", "components": list(components), "children": list(children)}
    if not active:
        n["active"] = False
    return n


def image(sprite=None, raycast=False, color=None):
    c = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    return c


def road_x(y_scene):
    # the road of the background scenes (540 x 960 pixels, drawn top down), in block units
    return 2 * 150 * math.sin(y_scene / 960 * 2 * math.pi)


def block(index):
    bottom = (0.5, 0)
    anchors = []
    # The camera stops 2 world units (about 384 units here) above the map's bottom and the main
    # screen's panel covers the foot of the view, so the first block's road starts higher.
    first, step = (1100, 180) if index == 0 else (100, 180)
    for i in range((BLOCK_HEIGHT - first) // step + 1):
        y = first + i * step
        if y > BLOCK_HEIGHT - 60:
            break
        x = round(road_x((BLOCK_HEIGHT - y) / 2))
        anchors.append(node(f"Pos{i}", [rect((10, 10), (x, y), bottom)]))
    return node(
        f"MapNodePos{index}",
        [rect((BLOCK_WIDTH, BLOCK_HEIGHT), (0, 0), bottom, (0.5, 0))],
        [
            node("_BGRoot", [rect()], [node("_BGBase", [rect()]), node(f"map_bg_{index % SCENES}", [rect()])]),
            node("_BtnsPosInfoRoot", [rect((BLOCK_WIDTH, BLOCK_HEIGHT), (0, 0), bottom, (0.5, 0))], anchors),
            node("_MapEffectPosInfoRoot", [rect((BLOCK_WIDTH, BLOCK_HEIGHT), (0, 0), bottom, (0.5, 0))], []),
            node("_MapObjPosInfoRoot", [rect((BLOCK_WIDTH, BLOCK_HEIGHT), (0, 0), bottom, (0.5, 0))], []),
        ],
    )


def layer_root(name, extra=()):
    return node(name, [rect((BLOCK_WIDTH, 0), (0, 0), (0.5, 0), (0.5, 0))] + list(extra))


def canvas():
    head = node("_HeadPoint", [rect((120, 150), (0, 0), (0.5, 0), (0.5, 0.05)), image("MainScnUI_MainWnd-head")],
                active=False)
    return node(
        "MapCanvas",
        [rect((BLOCK_WIDTH, BLOCK_HEIGHT), (0, 0), pivot=(0.5, 0)),
         {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 10},
         {"type": "GraphicRaycaster"}],
        [layer_root("_MapBGRoot"), layer_root("_EffectRoot"), layer_root("_StarRoot"),
         layer_root("_BtnRoot"), node("_HeadCanvas", [rect((BLOCK_WIDTH, 0), (0, 0), (0.5, 0), (0.5, 0))], [head])],
    )


def level_button():
    looks = [node(n, [rect(stretch=True), image()]) for n in ("_NormalButton", "_HardButton", "_CrazyButton",
                                                                "_LockButton")]
    number = node("_LevelNumText", [rect((150, 90), (0, 4)),
                                    {"type": "Text", "text": "", "fontSize": 54, "alignment": "MiddleCenter",
                                     "color": [1, 1, 1], "raycastTarget": False}])
    button = node("LevelButton", [rect(stretch=True), image(raycast=True, color=[1, 1, 1, 0]), {"type": "Button"}],
                  looks + [number])
    return node("MainMapChapterNode", [rect((150, 150))],
                [button, node("_HeadPoint", [rect((10, 10), (0, 70))]),
                 node("_StarPoint", [rect((10, 10), (0, -78))]), node("_EffectPoint", [rect((10, 10))])])


def star_group():
    looks = []
    for count in range(5):
        stars = []
        for i in range(3):
            sprite = "UIAtlas_Common-star_full" if i < count else "UIAtlas_Common-star_empty"
            y = 12 if i == 1 else 0
            stars.append(node(f"Star{i}", [rect((52, 52), ((i - 1) * 50, y)), image(sprite)]))
        looks.append(node(f"S{count}", [rect((160, 60))], stars, active=False))
    return node("MapStarGroup", [rect((160, 60))], looks)


def end_cover():
    return node("MainMapEndNodeCover", [rect((BLOCK_WIDTH, 440), (0, 0), (0.5, 0), (0.5, 0.5)),
                                        image("MainScnUI_MainWnd-end_cloud")])


def main():
    assets = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "assets"
    folder = assets / "UIPrefabs"
    templates = {"MapCanvas": canvas(), "MainMapChapterNode": level_button(), "MapStarGroup": star_group(),
                 "MainMapEndNodeCover": end_cover()}
    for i in range(BLOCKS):
        templates[f"MapNodePos{i}"] = block(i)
    for name, template in templates.items():
        (folder / f"{name}.json").write_text(json.dumps(template, indent=2) + "\n", encoding="utf-8")
    print(f"mapgen: {len(templates)} templates written to {folder}")


if __name__ == "__main__":
    main()
