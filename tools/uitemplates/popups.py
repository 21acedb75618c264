#!/usr/bin/env python3
"""Writes the window templates of the activity, reward, settings and dialog pop-ups
(assets/UIPrefabs/<Window>.json). Run from the repository root after changing a layout."""

import json
import os
import sys

INK = [0.27, 0.2, 0.4]
WHITE = [1, 1, 1]


def rect(size=None, pos=None, stretch=False):
    r = {"type": "RectTransform"}
    if stretch:
        r.update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    else:
        r["sizeDelta"] = size
    if pos is not None:
        r["anchoredPosition"] = pos
    return r


def node(name, size=None, pos=None, comps=(), children=(), stretch=False, active=True):
    n = {"name": name, "layer": "UI", "components": [rect(size, pos, stretch)] + list(comps)}
    if not active:
        n["active"] = False
    if children:
        n["children"] = list(children)
    return n


def image(sprite=None, sliced=False, raycast=False, color=None, filled=False):
    c = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if sliced:
        c["imageType"] = "Sliced"
    if filled:
        c.update(imageType="Filled", fillMethod="Horizontal", fillAmount=1)
    if color:
        c["color"] = color
    return c


def text(name, value, size, pos, font=44, color=INK, key=None, wrap=False, stretch=False):
    comps = [{"type": "Text", "text": value, "fontSize": font, "alignment": "MiddleCenter", "color": color,
              "raycastTarget": False}]
    if wrap:
        comps[0]["wrap"] = True
    if key:
        comps.append({"type": "LocalizedText", "key": key})
    return node(name, size, pos, comps, stretch=stretch)


def button(name, size, pos, sprite, label=None, key=None, label_name="Text", active=True, children=()):
    kids = list(children)
    if label is not None:
        kids.append(text(label_name, label, None, None, 46, WHITE, key, stretch=True))
    return node(name, size, pos, [image(sprite, True, True), {"type": "UIButton"}], kids, active=active)


def close_button(pos, name="_CloseButton", active=True):
    return node(name, [100, 100], pos, [image("UIAtlas_Common-icon_close", raycast=True), {"type": "UIButton"}],
                active=active)


def popup(name, panel_size, content, title_key=None, title="", title_name="TitleText"):
    """A pop-up: canvas, dimming mask, the animated part and its panel with a header."""
    w, h = panel_size
    header = []
    if title_key is not None:
        header = [node("Header", [620, 120], [0, h // 2 - 10],
                       [image("UIAtlas_Common-panel_header", True)],
                       [text(title_name, title, None, None, 56, WHITE, title_key or None, stretch=True)])]
    panel = node("Panel", [w, h], [0, 0], [],
                 [node("PanelImage", comps=[image("UIAtlas_Common-panel", True)], stretch=True)] + header + content)
    canvas = node("MiddleCanvas", [1080, 1920], None,
                  [{"type": "Canvas", "sortingOrder": 1200},
                   {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920]},
                   {"type": "GraphicRaycaster"}],
                  [node("_Mask", comps=[image(color=[0.05, 0.03, 0.12, 0.6], raycast=True)], stretch=True),
                   node("FirstAnimControl", [1080, 1920], None,
                        [{"type": "Animator", "controller": "UIAnimations/PopUi"}], [panel])])
    return {"name": name, "components": [], "children": [canvas]}


def show_reward_window():
    return popup("EnforceShowRewardWindow", [900, 760], [
        node("RewardUI", [840, 460], [0, 40], [], [
            node("RewardUI1", [840, 220], [0, 110]),
            node("RewardUI2", [840, 220], [0, -110]),
        ]),
        button("_EnterBtn", [380, 130], [0, -290], "UIAtlas_Common-button_green", "Claim", "ShowReward_Claim"),
    ], "ShowReward_Title", "Rewards")


def sign_in_node(day):
    col, row = (day - 1) % 3, (day - 1) // 3
    looks = [node(look, stretch=True, comps=[image(sprite, True)], active=False,
                  children=[text("DateText", "Day %d" % day, [220, 50], [0, 95], 36, WHITE if look == "NowBG" else INK)])
             for look, sprite in (("PastBG", "UIAtlas_Common-panel_inset"), ("NowBG", "UIAtlas_Common-button_orange"),
                                  ("FutureBG", "UIAtlas_Common-panel_inset"))]
    looks[0]["children"].append(node("PastTick", [70, 70], [80, -80], [image("UIAtlas_Common-icon_check")]))
    if day < 7:
        return node("SignInNode%d" % day, [240, 260], [-270 + col * 270, 330 - row * 290], [], looks + [
            node("ItemIcon", [120, 120], [0, 5], [image()]),
            text("NumText", "", [220, 50], [0, -90], 36),
        ])
    slots = [node("Day7Item%d" % j, [160, 200], [-270 + (j - 1) * 180, 0], [], [
        node("ItemIcon1", [110, 110], [0, 15], [image()]),
        text("NumText1", "", [160, 50], [0, -70], 34),
    ]) for j in range(1, 5)]
    return node("SignInNode7", [780, 260], [0, -250], [], looks + [node("Day7ItemGroup", [780, 200], [0, -10], [], slots)])


def sign_in_window():
    return popup("EnforceSignInWindow", [900, 1400],
                 [sign_in_node(d) for d in range(1, 8)] + [
                     button("_SignInBtn", [340, 130], [-190, -560], "UIAtlas_Common-button_green", "Claim",
                            "EnforceSignInWindow_Claim"),
                     button("_WatchAdBtn", [340, 130], [190, -560], "UIAtlas_Common-button_blue", "Claim x2",
                            "EnforceSignInWindow_Double"),
                     close_button([400, 650]),
                 ], "EnforceSignInWindow_Title", "Daily gift")


def setting_window():
    def switch(name, label_key, label, icon, y):
        return node(name, [600, 130], [0, y], [image("UIAtlas_Common-panel_inset", True, True), {"type": "UIButton"}], [
            node(name + "Icon", [90, 90], [-230, 0], [image(icon)]),
            text("Label", label, [300, 70], [-40, 0], 44, INK, label_key),
            node(name + "Open", [80, 80], [230, 0], [image("UIAtlas_Common-icon_check")]),
        ])
    return popup("EnforceSettingWindow", [860, 1080], [
        node("_HeadPortrait", [140, 140], [-300, 330], [image("UIAtlas_Common-level_node_current")]),
        node("_UserIDText", [520, 80], [60, 350], [
            {"type": "Text", "text": "", "fontSize": 38, "alignment": "MiddleLeft", "color": INK, "raycastTarget": True},
            {"type": "UIButton"}]),
        switch("_MusicButton", "Settings_Music", "Music", "UIAtlas_Common-icon_music", 170),
        switch("_SoundButton", "Settings_Sound", "Sound", "UIAtlas_Common-icon_sound", 20),
        node("_LanguageButton", [600, 130], [0, -130], [image("UIAtlas_Common-button_blue", True, True), {"type": "UIButton"}], [
            text("LanguageLabel", "Language", [260, 70], [-150, 0], 40, WHITE, "Settings_Language"),
            text("_LanguageText", "English", [300, 70], [130, 0], 40, WHITE),
        ]),
        text("_VersionNumText", "", [600, 60], [0, -420], 34),
        close_button([380, 490]),
    ], "Settings_Title", "Settings")


def dialog(name, cancel=False):
    content = [
        text("_TipText", "", [740, 300], [0, 80], 44, INK, wrap=True),
        button("_ConfirmButton", [340, 130], [190 if cancel else 0, -200], "UIAtlas_Common-button_green", "OK",
               label_name="_Text"),
        close_button([370, 300]),
    ]
    if cancel:
        content.append(button("_CancelButton", [340, 130], [-190, -200], "UIAtlas_Common-button_red", "Cancel",
                              label_name="_Text"))
    return popup(name, [860, 700], content, "", "", title_name="_TitleText")


def buy_energy_window():
    return popup("EnforceBuyEnergyWindow", [860, 900], [
        node("LifeHeart", [200, 200], [0, 200], [image("MatchCoreAtlas_Core-ItemIcon_icn_life")], [
            text("_CurLifeCountText", "5", [160, 90], [0, 0], 64, WHITE),
            node("_HearUnlimitedImgtIcn", [120, 120], [0, 0], [image("MatchCoreAtlas_Core-ItemIcon_BuffLife")],
                 active=False),
        ]),
        text("_TipText2", "", [700, 70], [0, 40], 42),
        text("_RemainTimeText", "00:00:00", [400, 70], [0, -30], 48),
        text("_TipText1", "", [700, 70], [0, 40], 42),
        button("_ObtainButton", [340, 130], [-190, -260], "UIAtlas_Common-button_orange", children=[
            text("_TextCost", "", None, None, 40, WHITE, stretch=True)]),
        button("_WatchAdsButton", [340, 130], [190, -260], "UIAtlas_Common-button_blue", "", label_name="_Text"),
        button("_StartGameButton", [380, 130], [0, -260], "UIAtlas_Common-button_green", "Play",
               "BuyEnergyWindow_Start"),
        close_button([370, 400]),
    ], "BuyEnergyWindow_Title", "Lives")


def buy_coin_window():
    return popup("EnforceBuyCoinByWatchAdsWindow", [860, 900], [
        node("_GiftIcon", [240, 240], [0, 170], [image("MatchCoreAtlas_Core-ItemIcon_Chest1")]),
        node("_Gift2Icon", [240, 240], [0, 170], [image("MatchCoreAtlas_Core-ItemIcon_Chest2")], active=False),
        node("_GroupCoin", [300, 100], [0, 0], [], [
            node("CoinIcon", [90, 90], [-80, 0], [image("MatchCoreAtlas_Core-ItemIcon_icn_05")]),
            text("_TipText2", "", [180, 80], [60, 0], 48),
        ], active=False),
        text("_TipText4", "", [700, 70], [0, -110], 40),
        button("_WatchAdsButton", [380, 130], [0, -260], "UIAtlas_Common-button_blue", "Watch an ad",
               "FreeGift_WatchAds"),
        button("_ReceiveButton", [380, 130], [0, -260], "UIAtlas_Common-button_green", "Collect", "FreeGift_Receive",
               active=False),
        close_button([370, 400]),
    ], "FreeGift_Title", "Free coins")


def coin_icon():
    return node("CoinIcon", [80, 80], None, [image("MatchCoreAtlas_Core-ItemIcon_icn_05")])


def wheel_window():
    import math
    sectors = []
    for i in range(8):
        # Sector i sits where the pointer (at the top) meets it once the wheel has turned 45*i
        # degrees counter-clockwise.
        angle = math.radians(90 - 45 * i)
        sectors.append(node("_RewardIcon%d" % (i + 1), [110, 110],
                            [round(math.cos(angle) * 230), round(math.sin(angle) * 230)], [], [
                                node("Icon", [100, 100], [0, 0], [image()])]))
    return popup("EnforceWheelWindow", [900, 1200], [
        node("_wheelReward", [640, 640], [0, 120], [image("UIAtlas_Common-light_circle", color=[1, 0.85, 0.5, 1])],
             sectors),
        dict(node("Pointer", [80, 80], [0, 470], [image("UIAtlas_Common-icon_play")]), rotation=-90),
        button("_SpinButton", [380, 130], [0, -360], "UIAtlas_Common-button_green", "Spin", label_name="_Text"),
        button("_WatchAdsButton", [420, 130], [0, -360], "UIAtlas_Common-button_blue", "Watch an ad: spin",
               "EnforceWheelWindow_WatchAds", active=False),
        close_button([400, 540]),
    ], "EnforceWheelWindow_Title", "Lucky wheel")


WINDOWS = {
    "EnforceWheelWindow": wheel_window,
    "EnforceBuyEnergyWindow": buy_energy_window,
    "EnforceBuyCoinByWatchAdsWindow": buy_coin_window,
    "CoinIcon": coin_icon,
    "EnforceSettingWindow": setting_window,
    "EnforceNotePopWindow": lambda: dialog("EnforceNotePopWindow"),
    "EnforceTipWindow": lambda: dialog("EnforceTipWindow"),
    "EnforceConfirmWindow": lambda: dialog("EnforceConfirmWindow", cancel=True),
    "EnforceShowRewardWindow": show_reward_window,
    "EnforceSignInWindow": sign_in_window,
}


def main():
    out = os.path.join("assets", "UIPrefabs")
    if not os.path.isdir(out):
        sys.exit("run from the repository root")
    for name, build in WINDOWS.items():
        with open(os.path.join(out, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(build(), f, indent=2, ensure_ascii=False)
            f.write("\n")


if __name__ == "__main__":
    main()
