#!/usr/bin/env python3
"""Generates the game's sound effects and music loops as 16-bit mono WAV files.

Every sound is synthesised from a short recipe below, so the output is the same on every run.
Usage: tools/soundgen/soundgen.py [ASSETS_DIR]   (default: the repository's assets/)
Writes ASSETS_DIR/Audio/SE/<name>.wav and ASSETS_DIR/Audio/BGM/<name>.wav.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def note(semitones_from_a4):
    return 440.0 * 2.0 ** (semitones_from_a4 / 12.0)


def envelope(i, n, attack=0.005, release=0.6):
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    tail = n / RATE
    r = 1.0 if release <= 0 else max(0.0, 1.0 - max(0.0, t - (tail * (1 - release))) / (tail * release))
    return a * r


def tone(freq, seconds, wave_kind="sine", freq_end=None, volume=0.5, attack=0.005, release=0.6):
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        f = freq if freq_end is None else freq + (freq_end - freq) * i / max(1, n - 1)
        phase += 2 * math.pi * f / RATE
        if wave_kind == "sine":
            s = math.sin(phase)
        elif wave_kind == "square":
            s = 1.0 if math.sin(phase) >= 0 else -1.0
            s *= 0.5
        else:  # triangle
            s = 2.0 / math.pi * math.asin(math.sin(phase))
        out.append(s * volume * envelope(i, n, attack, release))
    return out


def noise(seconds, seed, volume=0.5, low_pass=0.2):
    rng = random.Random(seed)
    n = int(seconds * RATE)
    out, last = [], 0.0
    for i in range(n):
        last += (rng.uniform(-1, 1) - last) * low_pass
        out.append(last * volume * 2.5 * envelope(i, n, 0.002, 0.9))
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def seq(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def arpeggio(steps, length, wave_kind="triangle", volume=0.4):
    return seq(*[tone(note(s), length, wave_kind, volume=volume, release=0.5) for s in steps])


def effects():
    fx = {
        "item_move": tone(note(7), 0.09, "sine", note(12)),
        "MoveLock": tone(note(-17), 0.16, "square", note(-19), volume=0.35),
        "Drop": tone(note(3), 0.08, "sine", note(-5)),
        "not_allow": seq(tone(note(-20), 0.08, "square", volume=0.3), tone(note(-20), 0.1, "square", volume=0.3)),
        "ElementFall": tone(note(-2), 0.05, "sine", note(-9), volume=0.3),
        "ElementMatch_comp": tone(note(5), 0.14, "triangle", note(17)),
        "ElementCount1": tone(note(19), 0.07, "sine"),
        "Click_Button": tone(note(10), 0.05, "sine", volume=0.4),
        "Button": tone(note(8), 0.06, "sine", volume=0.4),
        "openWindow": tone(note(0), 0.12, "sine", note(7), volume=0.35),
        "Cheers": mix(noise(0.8, 11, 0.25, 0.5), arpeggio([12, 16, 19, 24], 0.15)),
        "LevelComplete_jingle": arpeggio([0, 4, 7, 12, 16, 19, 24], 0.12),
        "Match3Lose_Jingle": arpeggio([7, 3, 0, -5, -9], 0.18, "triangle"),
        "level_end_star": arpeggio([19, 24], 0.1, "sine"),
        "GetStart": arpeggio([12, 19], 0.09, "sine"),
        "LevelTargetShow": arpeggio([0, 7, 12], 0.1, "sine"),
        "Match3GoalComplete": arpeggio([12, 16, 19], 0.08, "sine"),
        "Match3SafeCoinAll": arpeggio([24, 28, 31, 36], 0.05, "sine"),
        "BuyLives": arpeggio([7, 12, 16], 0.08, "triangle"),
        "BonusCreate": tone(note(0), 0.25, "triangle", note(24)),
        "BubblesAppear": seq(*[tone(note(10 + 3 * k), 0.05, "sine", note(16 + 3 * k), 0.3) for k in range(4)]),
        "Reshuffle": tone(note(12), 0.35, "triangle", note(-12), volume=0.35),
        "field_appear": tone(note(-5), 0.3, "sine", note(7), volume=0.35),
        "PaperPlaneFly": mix(tone(note(0), 0.4, "sine", note(12), 0.25), noise(0.4, 3, 0.15, 0.05)),
        "PaperPlaneHit": noise(0.2, 4, 0.45, 0.3),
        "LightningSpin_comp": tone(note(12), 0.3, "square", note(24), volume=0.25),
        "LightningBlast_comp": mix(noise(0.35, 5, 0.4, 0.6), tone(note(24), 0.3, "square", note(0), 0.2)),
        "BombExplosion1_comp": noise(0.45, 6, 0.6, 0.08),
        "RocketExplosion1": mix(noise(0.35, 7, 0.45, 0.2), tone(note(5), 0.3, "sine", note(-12), 0.25)),
        "BombBombCombo": noise(0.7, 8, 0.65, 0.05),
        "LineBombCombo": mix(noise(0.55, 9, 0.5, 0.1), tone(note(0), 0.5, "sine", note(-24), 0.3)),
        "LineLineCombo": mix(noise(0.45, 10, 0.4, 0.3), tone(note(12), 0.4, "square", note(-12), 0.2)),
        "FlightFlightCombo": tone(note(-5), 0.5, "triangle", note(19), volume=0.4),
        "PackageSound": noise(0.3, 12, 0.5, 0.1),
        "StripedPackageSound": mix(noise(0.35, 13, 0.45, 0.15), tone(note(7), 0.3, "sine", note(-5), 0.25)),
        "BoostLightningX2": seq(tone(note(24), 0.12, "square", note(12), 0.25), tone(note(24), 0.12, "square", note(12), 0.25)),
        "DoublePlaneBooster": seq(tone(note(0), 0.15, "triangle", note(12)), tone(note(4), 0.15, "triangle", note(16))),
        "ArefactSound": tone(note(14), 0.2, "sine", note(21), volume=0.35),
        "EggCount": arpeggio([5, 9, 12], 0.07, "sine"),
        "CarpetRollTap": tone(note(-12), 0.12, "triangle", note(-7), volume=0.45),
        "OilAppear": tone(note(-14), 0.25, "sine", note(-7), volume=0.45),
        "OilDestroy": noise(0.25, 14, 0.4, 0.05),
        "JellyDestroy2": tone(note(-3), 0.2, "sine", note(-15), volume=0.45),
        "IceBreak1": noise(0.2, 15, 0.45, 0.7),
        "BoxDestroy3": noise(0.25, 16, 0.5, 0.12),
        "goo_bomb_destroy": mix(noise(0.4, 17, 0.45, 0.06), tone(note(-19), 0.35, "sine", note(-26), 0.3)),
        "boomcommon": noise(0.3, 18, 0.5, 0.1),
        "sound_clear_chocolate": noise(0.2, 19, 0.4, 0.35),
        "stones_destroy": noise(0.25, 20, 0.5, 0.15),
        "ChainDestroy": mix(noise(0.2, 21, 0.35, 0.8), tone(note(26), 0.15, "square", volume=0.15)),
        "CookieDestroy2": noise(0.2, 22, 0.4, 0.25),
        "HammerHit": mix(noise(0.2, 23, 0.5, 0.1), tone(note(-24), 0.2, "sine", volume=0.4)),
        "HammerHitCross": mix(noise(0.35, 24, 0.55, 0.1), tone(note(-24), 0.3, "sine", volume=0.4)),
    }
    for k in range(1, 8):
        fx["ElementMatch%d_comp" % k] = tone(note(2 * k), 0.16, "triangle", note(2 * k + 12), volume=0.45)
    return fx


def music_loop(bars, chords, melody, wave_kind, seconds_per_beat=0.5):
    """Four beats a bar; one chord per bar; melody as (semitone or None) per half beat."""
    beat = seconds_per_beat
    total = int(bars * 4 * beat * RATE)
    out = [0.0] * total
    for bar, chord in enumerate(chords[:bars]):
        for b in range(4):
            start = int((bar * 4 + b) * beat * RATE)
            for s in chord:
                for i, v in enumerate(tone(note(s), beat, "sine", volume=0.09, attack=0.01, release=0.7)):
                    if start + i < total:
                        out[start + i] += v
    step = beat / 2
    for k, s in enumerate(melody):
        if s is None:
            continue
        start = int(k * step * RATE)
        for i, v in enumerate(tone(note(s), step, wave_kind, volume=0.18, attack=0.01, release=0.5)):
            if start + i < total:
                out[start + i] += v
    return out


def music():
    c, am, f, g = [-9, -5, -2], [-12, -9, -5], [-16, -12, -9], [-14, -10, -7]
    bgm1_melody = [3, 7, 10, 7, 5, 3, 5, None, 3, 0, 3, 7, 5, None, 3, None,
                   1, 5, 8, 5, 3, 1, 3, None, 2, 5, 7, 10, 7, None, 5, None]
    game_melody = [15, None, 12, 10, 12, None, 15, 17, 15, None, 12, 10, 8, None, 10, None,
                   12, None, 10, 8, 10, None, 12, 15, 14, None, 10, 12, 14, None, 15, None]
    menu_melody = [10, None, None, 12, 15, None, 12, None, 8, None, None, 10, 12, None, None, None] * 2
    bonus_melody = [15, 19, 22, 19, 15, 19, 22, 27, 17, 20, 24, 20, 19, 22, 26, 31]
    return {
        "BGM1": music_loop(4, [c, am, f, g], bgm1_melody, "triangle"),
        "game_music_2": music_loop(4, [am, f, c, g], game_melody, "square", 0.45),
        "MenuMusic": music_loop(4, [f, c, g, c], menu_melody, "sine", 0.55),
        "Match3BonusPoints_track": music_loop(2, [c, g], bonus_melody, "triangle", 0.3),
    }


def write(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * scale)) * 32767)) for s in samples))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    for name, samples in effects().items():
        write(os.path.join(root, "Audio", "SE", name + ".wav"), samples)
    for name, samples in music().items():
        write(os.path.join(root, "Audio", "BGM", name + ".wav"), samples)


if __name__ == "__main__":
    main()
