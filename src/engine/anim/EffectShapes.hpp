#pragma once

#include "engine/core/Math.hpp"

#include <vector>

namespace Engine {

struct DrawItem;
class DrawList;

// The shapes the effect renderers draw: strokes (lines, trails) and discs (particles).

// One stroke of a line or trail: points and, per point, where it lies along the stroke
// (0 start .. 1 end), which sets the width and colour of the segment that starts there.
struct LineStrip {
    std::vector<Vector2> points;
    std::vector<float> along;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool closed = false;

    // Adds one line item per segment to `list`, each a copy of `base` (space, layer, sorting,
    // transform, material) with the segment's shape and colour.
    void Emit(const DrawItem& base, DrawList& list) const;
};

struct Disc {
    Vector2 center;
    float radius = 0.f;
    Color color;
};

// Adds one filled circle item per disc to `list`, each a copy of `base` with its shape and colour.
void EmitDiscs(const DrawItem& base, const std::vector<Disc>& discs, DrawList& list);

} // namespace Engine
