// The main map: level buttons by difficulty and lock, the head marker, the end cloud, and the
// background scenes the map's column is stacked from.
#include "tools/artgen/ArtSprite.hpp"
#include "tools/artgen/Style.hpp"

#include <cmath>

namespace ArtGen {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
const Rgba kInk = Rgba::Hex(0x23204A);

Sdf Everywhere()
{
    return [](float, float) { return -1.f; };
}

ArtSprite LevelButton(const char* name, Rgba colour, bool locked)
{
    ArtSprite s { name, Canvas(150, 150) };
    GemStyle style;
    style.deep = colour.Shade(-0.5f);
    style.sparkle = !locked;
    DrawGem(s.canvas, Circle({ 75.f, 72.f }, 60.f), { 75.f, 72.f }, 120.f, colour, style);
    s.canvas.Fill(Stroke(Circle({ 75.f, 72.f }, 50.f), 4.f), Solid(Rgba { 1.f, 1.f, 1.f, 0.5f }));
    if (locked) {
        Sdf shackle
            = Intersect(Stroke(Circle({ 75.f, 60.f }, 15.f), 7.f), [](float, float y) { return y - 64.f; });
        Sdf body = RoundBox({ 75.f, 82.f }, { 23.f, 18.f }, 5.f);
        s.canvas.Fill(Offset(Union(shackle, body), 3.f), Solid(kInk));
        s.canvas.Fill(shackle, Solid(Rgba::Hex(0xD8DCE8)));
        s.canvas.Fill(body, Linear({ 0.f, 64.f }, { 0.f, 100.f }, Rgba::Hex(0xFFE070), Rgba::Hex(0xE09A10)));
    }
    return s;
}

// A map pin that stands on the current level.
ArtSprite Head()
{
    ArtSprite s { "head", Canvas(120, 150) };
    Sdf pin = SmoothUnion(
        Circle({ 60.f, 52.f }, 42.f), Polygon({ { 30.f, 80.f }, { 90.f, 80.f }, { 60.f, 142.f } }), 8.f);
    GemStyle style;
    style.deep = Rgba::Hex(0xB0182E);
    DrawGem(s.canvas, pin, { 60.f, 70.f }, 120.f, Rgba::Hex(0xFF5A6A), style);
    s.canvas.Fill(Circle({ 60.f, 52.f }, 18.f), Solid(Rgba::Hex(0xFFFFFF)));
    s.pivotY = 0.05f;
    return s;
}

void Puff(Canvas& c, P at, float size, Rgba colour)
{
    c.Fill(Union(Union(Circle(at, size), Circle({ at.x - size * 1.1f, at.y + size * 0.35f }, size * 0.7f)),
               Union(Circle({ at.x + size * 1.15f, at.y + size * 0.3f }, size * 0.75f),
                   RoundBox({ at.x, at.y + size * 0.55f }, { size * 1.7f, size * 0.35f }, size * 0.35f))),
        Solid(colour), 6.f);
}

ArtSprite EndCloud()
{
    ArtSprite s { "end_cloud", Canvas(540, 220) };
    for (int i = 0; i < 6; ++i)
        Puff(s.canvas, { 45.f + i * 90.f, 120.f + (i % 2) * 24.f }, 46.f, Rgba { 1.f, 1.f, 1.f, 0.95f });
    Puff(s.canvas, { 270.f, 90.f }, 60.f, Rgba::Hex(0xF2F6FF));
    return s;
}

// A winding path from the bottom to the top of a scene; the same ends on every scene, so the
// scenes stack into one road.
float PathX(float y)
{
    return 270.f + 150.f * std::sin(y / kHeight * 6.2831853f);
}

void Road(Canvas& c, Rgba edge, Rgba fill)
{
    const Sdf road = [](float x, float y) { return std::fabs(x - PathX(y)) - 34.f; };
    c.Fill(Offset(road, 6.f), Solid(edge), 2.f);
    c.Fill(road, Solid(fill), 2.f);
    for (int i = 0; i < 16; ++i) {
        const float y = 30.f + i * 60.f;
        c.Fill(Circle({ PathX(y), y }, 6.f), Solid(edge.WithAlpha(0.6f)));
    }
}

ArtSprite Scene(const char* name, Rgba top, Rgba bottom, Rgba edge, Rgba fill, Rgba dots, int seed)
{
    ArtSprite s { name, Canvas(kWidth, kHeight) };
    Canvas& c = s.canvas;
    c.Fill(Everywhere(), Linear({ 0.f, 0.f }, { 0.f, kHeight }, top, bottom));
    for (int i = 0; i < 26; ++i) {
        const float x = std::fmod(i * 97.f + seed * 53.f, static_cast<float>(kWidth));
        const float y = std::fmod(i * 151.f + seed * 31.f, static_cast<float>(kHeight));
        if (std::fabs(x - PathX(y)) < 70.f)
            continue;
        c.Fill(Circle({ x, y }, 10.f + (i % 4) * 5.f), Solid(dots.WithAlpha(0.35f + (i % 3) * 0.15f)), 2.f);
    }
    Road(c, edge, fill);
    return s;
}

} // namespace

std::vector<ArtSprite> MapButtonSprites()
{
    std::vector<ArtSprite> s;
    s.push_back(LevelButton("btn02", Rgba::Hex(0x46A8FF), false)); // normal
    s.push_back(LevelButton("btn03", Rgba::Hex(0xFF8A3A), false)); // hard
    s.push_back(LevelButton("btn04", Rgba::Hex(0xB05AE8), false)); // crazy
    s.push_back(LevelButton("btn05", Rgba::Hex(0xA0A4B8), true)); // locked
    s.push_back(Head());
    s.push_back(EndCloud());
    return s;
}

std::vector<ArtSprite> MapBackgroundSprites()
{
    std::vector<ArtSprite> s;
    s.push_back(Scene("map_bg_0", Rgba::Hex(0x9FE08A), Rgba::Hex(0x5FC46A), Rgba::Hex(0xB8884A),
        Rgba::Hex(0xF2D49A), Rgba::Hex(0x2E9A4A), 1));
    s.push_back(Scene("map_bg_1", Rgba::Hex(0x4FAE6A), Rgba::Hex(0x2E7A4A), Rgba::Hex(0x7A5A3A),
        Rgba::Hex(0xD9B98A), Rgba::Hex(0x1E5A2A), 2));
    s.push_back(Scene("map_bg_2", Rgba::Hex(0xFFE3A0), Rgba::Hex(0x7FD0F0), Rgba::Hex(0xE0A860),
        Rgba::Hex(0xFFF2C8), Rgba::Hex(0x3AA8D8), 3));
    s.push_back(Scene("map_bg_3", Rgba::Hex(0xF4F8FF), Rgba::Hex(0xC8DCF4), Rgba::Hex(0x8AA4C8),
        Rgba::Hex(0xFFFFFF), Rgba::Hex(0x9AB8E0), 4));
    return s;
}

} // namespace ArtGen
