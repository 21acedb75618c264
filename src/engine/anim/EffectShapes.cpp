#include "engine/anim/EffectShapes.hpp"

#include "engine/render/DrawList.hpp"

// GCC 12 warns, wrongly, that the quad alternative of a moved draw item may be uninitialised
// when a loop moves items holding another alternative.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace Engine {

void LineStrip::Emit(const DrawItem& base, DrawList& list) const
{
    std::size_t n = points.size();
    std::size_t segments = n < 2 ? 0 : (closed ? n : n - 1);
    for (std::size_t i = 0; i < segments; ++i) {
        float t = Mathf::Clamp01(i < along.size() ? along[i] : 0.f);
        DrawItem item = base;
        item.color = Color::Lerp(startColor, endColor, t);
        item.shape = LineShape { points[i], points[(i + 1) % n], Mathf::Lerp(startWidth, endWidth, t) };
        list.Add(std::move(item));
    }
}

void EmitDiscs(const DrawItem& base, const std::vector<Disc>& discs, DrawList& list)
{
    for (const Disc& disc : discs) {
        DrawItem item = base;
        item.color = disc.color;
        item.shape = CircleShape { disc.center, disc.radius, 0.f };
        list.Add(std::move(item));
    }
}

} // namespace Engine

#pragma GCC diagnostic pop
