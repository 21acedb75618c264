#pragma once

// The game's look, shared by every picture: glossy, outlined shapes with a soft shadow.

#include "tools/artgen/Shapes.hpp"

namespace ArtGen {

struct GemStyle {
    Rgba deep { 0.f, 0.f, 0.f, 0.f }; // the colour the body shades to at its bottom (alpha 0: base darkened)
    float outline = 3.5f; // pixels of dark rim around the shape
    float shadow = 0.35f; // drop shadow opacity
    float gloss = 0.55f; // highlight opacity
    bool sparkle = true;
};

// Draws `shape` (centred near `c`, about `size` pixels across) as a glossy gem of `base` colour.
void DrawGem(Canvas& canvas, const Sdf& shape, P c, float size, Rgba base, const GemStyle& style = {});

// A four-pointed twinkle of `radius` pixels.
void DrawSparkle(Canvas& canvas, P c, float radius, Rgba colour);

// Dark rim, then a top-to-bottom gradient body: the flat look of interface parts.
void DrawPlate(Canvas& canvas, const Sdf& shape, float top, float bottom, Rgba base, float outline = 3.f);

} // namespace ArtGen
