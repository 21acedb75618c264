#pragma once

#include "engine/render/Sprite.hpp"
#include "tools/artgen/Canvas.hpp"

#include <string>
#include <vector>

namespace ArtGen {

// One generated picture and how its atlas entry describes it.
struct ArtSprite {
    std::string name; // without the atlas prefix
    Canvas canvas;
    Engine::SpriteBorder border {}; // pixels kept when sliced
    float pivotX = 0.5f;
    float pivotY = 0.5f;
};

// The pictures of each atlas, by subject.
std::vector<ArtSprite> PieceSprites(); // the six coloured pieces
std::vector<ArtSprite> PowerUpSprites(); // bomb, rockets, airplane, rainbow
std::vector<ArtSprite> BoardSprites(); // tiles, outline corners, edge walls
std::vector<ArtSprite> BlockerSprites(); // layered, covering and joined blockers
std::vector<ArtSprite> MarkerSprites(); // generator plates, teleport portals
std::vector<ArtSprite> ItemIconSprites(); // "ItemIcon_" pictures of boosters, buffs, rewards
std::vector<ArtSprite> InterfaceSprites(); // buttons, panels, bars, stars, glyphs
std::vector<ArtSprite> CommonSprites(); // the diamond, difficulty skins of headers
std::vector<ArtSprite> BackgroundSprites(); // full-screen backgrounds "1", "2", ...
std::vector<ArtSprite> MapButtonSprites(); // level buttons by difficulty and lock, head marker, end cloud
std::vector<ArtSprite> MapBackgroundSprites(); // the map's background scenes "map_bg_<n>"
std::vector<ArtSprite> GuideSprites(); // the tutorial overlay: dim layer, spotlights, dialog, hand

} // namespace ArtGen
