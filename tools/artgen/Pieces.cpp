// The six coloured pieces: each colour has its own outline, so they read without colour too.
#include "tools/artgen/ArtSprite.hpp"
#include "tools/artgen/Figures.hpp"
#include "tools/artgen/Style.hpp"

namespace ArtGen {
namespace {

constexpr int kSize = 128;
const P kCentre { 64.f, 64.f };

Sdf Droplet()
{
    Sdf body = Circle({ 64.f, 76.f }, 37.f);
    Sdf tip = Offset(Polygon({ { 64.f, 13.f }, { 95.f, 66.f }, { 33.f, 66.f } }), 2.f);
    return SmoothUnion(body, tip, 14.f);
}

Sdf Diamond()
{
    return Offset(Polygon({ { 64.f, 15.f }, { 109.f, 64.f }, { 64.f, 113.f }, { 19.f, 64.f } }), 4.f);
}

Sdf Hexagon()
{
    return Offset(Polygon(StarPoints(kCentre, 6, 46.f, 0.f, -90.f)), 5.f);
}

ArtSprite Piece(const char* word, const Sdf& shape, Rgba colour, Rgba deep,
    const std::function<void(Canvas&)>& extra = {})
{
    ArtSprite sprite { std::string("fairy_") + word, Canvas(kSize, kSize) };
    GemStyle style;
    style.deep = deep;
    style.gloss = 0.7f;
    DrawGem(sprite.canvas, shape, kCentre, 104.f, colour, style);
    if (extra)
        extra(sprite.canvas);
    return sprite;
}

} // namespace

std::vector<ArtSprite> PieceSprites()
{
    std::vector<ArtSprite> sprites;
    sprites.push_back(
        Piece("hong", HeartShape({ 64.f, 64.f }, 1.f), Rgba::Hex(0xFF3B55), Rgba::Hex(0xB0102E)));
    sprites.push_back(Piece("lan", Droplet(), Rgba::Hex(0x3C9BFF), Rgba::Hex(0x1446B8)));
    sprites.push_back(
        Piece("huang", StarShape({ 64.f, 68.f }, 54.f), Rgba::Hex(0xFFD21E), Rgba::Hex(0xF07A00)));
    sprites.push_back(Piece("fen", Diamond(), Rgba::Hex(0xE064F0), Rgba::Hex(0x7A1FB0), [](Canvas& c) {
        // A cut table facet.
        Sdf facet = Polygon({ { 64.f, 38.f }, { 86.f, 62.f }, { 64.f, 86.f }, { 42.f, 62.f } });
        c.Fill(facet, Solid(Rgba { 1.f, 1.f, 1.f, 0.18f }));
        c.Fill(Stroke(facet, 2.f), Solid(Rgba { 1.f, 1.f, 1.f, 0.35f }));
    }));
    sprites.push_back(Piece("lv", Hexagon(), Rgba::Hex(0x4EE06A), Rgba::Hex(0x0E8A3E), [](Canvas& c) {
        Sdf facet = Offset(Polygon(StarPoints(kCentre, 6, 24.f, 0.f, -90.f)), 2.f);
        c.Fill(facet, Solid(Rgba { 1.f, 1.f, 1.f, 0.18f }));
        c.Fill(Stroke(facet, 2.f), Solid(Rgba { 1.f, 1.f, 1.f, 0.35f }));
    }));
    sprites.push_back(
        Piece("cheng", Circle({ 64.f, 68.f }, 44.f), Rgba::Hex(0xFFA030), Rgba::Hex(0xD8480A), [](Canvas& c) {
            // An orange: a stem and a leaf on top.
            c.Fill(Offset(Segment({ 64.f, 28.f }, { 66.f, 18.f }, 3.f), 1.5f), Solid(Rgba::Hex(0x5A3A1A)));
            Sdf leaf = Turned(Ellipse({ 80.f, 20.f }, 15.f, 7.f), { 80.f, 20.f }, -25.f);
            c.Fill(Offset(leaf, 2.5f), Solid(Rgba::Hex(0x1E5E22)));
            c.Fill(leaf, Linear({ 70.f, 14.f }, { 90.f, 26.f }, Rgba::Hex(0x7BE36B), Rgba::Hex(0x2F9E3A)));
        }));
    return sprites;
}

} // namespace ArtGen
