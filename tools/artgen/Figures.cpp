#include "tools/artgen/Figures.hpp"

namespace ArtGen {

Sdf HeartShape(P c, float scale)
{
    std::vector<P> v;
    for (int i = 0; i < 120; ++i) {
        float t = 2.f * kPi * i / 120.f;
        float x = 16.f * std::pow(std::sin(t), 3.f);
        float y = 13.f * std::cos(t) - 5.f * std::cos(2.f * t) - 2.f * std::cos(3.f * t) - std::cos(4.f * t);
        v.push_back({ c.x + x * 3.05f * scale, c.y - 2.f * scale - y * 3.05f * scale });
    }
    return Offset(Polygon(std::move(v)), scale);
}

Sdf StarShape(P c, float outer)
{
    return Offset(Polygon(StarPoints(c, 5, outer * 0.9f, outer * 0.43f)), outer * 0.1f);
}

} // namespace ArtGen
