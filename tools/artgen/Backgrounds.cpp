// Full-screen backgrounds behind the board, named "1", "2", ... (the level picks one at random).
#include "tools/artgen/ArtSprite.hpp"
#include "tools/artgen/Style.hpp"

namespace ArtGen {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

Sdf Everywhere()
{
    return [](float, float) { return -1.f; };
}

// Rolling hills: the area below a sum of two waves.
Sdf Hills(float base, float height, float phase)
{
    return [=](float x, float y) {
        float top
            = base - height * (0.6f * std::sin(x / 95.f + phase) + 0.4f * std::sin(x / 41.f + phase * 2.3f));
        return top - y;
    };
}

void Cloud(Canvas& c, P at, float size, Rgba colour)
{
    Sdf puff
        = Union(Union(Circle(at, size), Circle({ at.x - size * 1.1f, at.y + size * 0.35f }, size * 0.7f)),
            Union(Circle({ at.x + size * 1.15f, at.y + size * 0.3f }, size * 0.75f),
                RoundBox({ at.x, at.y + size * 0.55f }, { size * 1.7f, size * 0.35f }, size * 0.35f)));
    c.Fill(puff, Solid(colour), 6.f);
}

ArtSprite Day()
{
    ArtSprite s { "1", Canvas(kWidth, kHeight) };
    Canvas& c = s.canvas;
    c.Fill(Everywhere(), Linear({ 0.f, 0.f }, { 0.f, kHeight }, Rgba::Hex(0x4FB4FF), Rgba::Hex(0xC9F0FF)));
    c.Fill(Circle({ 430.f, 120.f }, 160.f),
        Radial({ 430.f, 120.f }, 160.f, Rgba::Hex(0xFFF6C0, 0.9f), Rgba::Hex(0xFFF6C0, 0.f)), 8.f);
    c.Fill(Circle({ 430.f, 120.f }, 46.f), Solid(Rgba::Hex(0xFFF2A8)), 3.f);
    Cloud(c, { 110.f, 170.f }, 34.f, Rgba { 1.f, 1.f, 1.f, 0.85f });
    Cloud(c, { 330.f, 300.f }, 26.f, Rgba { 1.f, 1.f, 1.f, 0.7f });
    Cloud(c, { 80.f, 420.f }, 22.f, Rgba { 1.f, 1.f, 1.f, 0.55f });
    Cloud(c, { 460.f, 520.f }, 30.f, Rgba { 1.f, 1.f, 1.f, 0.6f });
    c.Fill(Hills(760.f, 40.f, 0.5f), Solid(Rgba::Hex(0x8ED88A)), 2.f);
    c.Fill(Hills(820.f, 34.f, 2.1f),
        Linear({ 0.f, 780.f }, { 0.f, kHeight }, Rgba::Hex(0x5FC46A), Rgba::Hex(0x2E9A4A)), 2.f);
    c.Fill(Hills(890.f, 24.f, 4.0f),
        Linear({ 0.f, 860.f }, { 0.f, kHeight }, Rgba::Hex(0x3FAE55), Rgba::Hex(0x1E7A3A)), 2.f);
    for (int i = 0; i < 14; ++i) {
        float x = std::fmod(i * 97.f + 31.f, static_cast<float>(kWidth));
        float y = 880.f + std::fmod(i * 37.f, 70.f);
        Rgba petal = i % 2 ? Rgba::Hex(0xFFFFFF) : Rgba::Hex(0xFFE26A);
        c.Fill(Circle({ x, y }, 5.f), Solid(petal));
        c.Fill(Circle({ x, y }, 2.f), Solid(Rgba::Hex(0xFF9A3A)));
    }
    return s;
}

ArtSprite Dusk()
{
    ArtSprite s { "2", Canvas(kWidth, kHeight) };
    Canvas& c = s.canvas;
    c.Fill(Everywhere(), Linear({ 0.f, 0.f }, { 0.f, kHeight }, Rgba::Hex(0x5B3FB8), Rgba::Hex(0xFFB38A)));
    for (int i = 0; i < 40; ++i) {
        float x = std::fmod(i * 131.f + 17.f, static_cast<float>(kWidth));
        float y = std::fmod(i * 71.f + 11.f, 420.f);
        float r = 1.f + (i % 3) * 0.8f;
        c.Fill(Circle({ x, y }, r), Solid(Rgba { 1.f, 1.f, 0.9f, 0.5f + (i % 4) * 0.12f }));
    }
    c.Fill(Circle({ 140.f, 520.f }, 190.f),
        Radial({ 140.f, 520.f }, 190.f, Rgba::Hex(0xFFE0A0, 0.8f), Rgba::Hex(0xFFE0A0, 0.f)), 8.f);
    c.Fill(Circle({ 140.f, 520.f }, 60.f), Solid(Rgba::Hex(0xFFE9B0)), 3.f);
    c.Fill(Hills(700.f, 60.f, 1.3f), Solid(Rgba::Hex(0xB46AAE)), 2.f);
    c.Fill(Hills(790.f, 40.f, 3.3f),
        Linear({ 0.f, 740.f }, { 0.f, kHeight }, Rgba::Hex(0x8A4C9E), Rgba::Hex(0x5A2E7A)), 2.f);
    c.Fill(Hills(880.f, 26.f, 5.1f),
        Linear({ 0.f, 850.f }, { 0.f, kHeight }, Rgba::Hex(0x5E2E80), Rgba::Hex(0x3A1A5A)), 2.f);
    Cloud(c, { 390.f, 240.f }, 28.f, Rgba::Hex(0xFFC9D8, 0.55f));
    Cloud(c, { 120.f, 330.f }, 20.f, Rgba::Hex(0xFFC9D8, 0.45f));
    return s;
}

} // namespace

std::vector<ArtSprite> BackgroundSprites()
{
    std::vector<ArtSprite> s;
    s.push_back(Day());
    s.push_back(Dusk());
    return s;
}

} // namespace ArtGen
