// Shared interface pictures: the diamond and the difficulty skins of the pop-up headers.
#include "tools/artgen/ArtSprite.hpp"
#include "tools/artgen/Figures.hpp"
#include "tools/artgen/Style.hpp"

namespace ArtGen {
namespace {

const Rgba kInk = Rgba::Hex(0x23204A);

ArtSprite Diamond()
{
    ArtSprite s { "icn15", Canvas(96, 96) };
    Canvas& c = s.canvas;
    Sdf gem = Polygon({ { 20.f, 36.f }, { 34.f, 18.f }, { 62.f, 18.f }, { 76.f, 36.f }, { 48.f, 80.f } });
    c.Fill(Moved(gem, { 0.f, 4.f }), Solid(Rgba { 0.f, 0.f, 0.1f, 0.35f }), 4.f);
    c.Fill(Offset(gem, 3.f), Solid(kInk));
    c.Fill(gem, Linear({ 0.f, 18.f }, { 0.f, 80.f }, Rgba::Hex(0x9FF4FF), Rgba::Hex(0x2A8CE0)));
    // Facets: the crown and a highlight.
    c.Fill(
        Intersect(gem, [](float, float y) { return y - 36.f; }), Solid(Rgba { 1.f, 1.f, 1.f, 0.35f }), 1.f);
    c.Fill(Polygon({ { 38.f, 22.f }, { 48.f, 22.f }, { 42.f, 34.f } }), Solid(Rgba { 1.f, 1.f, 1.f, 0.7f }),
        1.f);
    return s;
}

// A header ribbon in the colours of one difficulty.
ArtSprite Header(const char* name, Rgba top, Rgba bottom, Rgba lip)
{
    ArtSprite s { name, Canvas(240, 100) };
    s.border = { 60.f, 40.f, 60.f, 40.f };
    Canvas& c = s.canvas;
    Sdf ribbon = RoundBox({ 120.f, 48.f }, { 112.f, 34.f }, 30.f);
    c.Fill(Moved(ribbon, { 0.f, 6.f }), Solid(Rgba { 0.f, 0.f, 0.1f, 0.35f }), 5.f);
    c.Fill(Offset(ribbon, 3.5f), Solid(kInk));
    c.Fill(Moved(ribbon, { 0.f, 6.f }), Solid(lip));
    c.Fill(ribbon, Linear({ 0.f, 14.f }, { 0.f, 82.f }, top, bottom));
    c.Fill(Intersect(RoundBox({ 120.f, 30.f }, { 100.f, 10.f }, 10.f), ribbon),
        Solid(Rgba { 1.f, 1.f, 1.f, 0.35f }), 1.5f);
    return s;
}

} // namespace

std::vector<ArtSprite> CommonSprites()
{
    std::vector<ArtSprite> s;
    s.push_back(Diamond());
    s.push_back(Header("header_Normal", Rgba::Hex(0xFFD27A), Rgba::Hex(0xE09A28), Rgba::Hex(0x985523)));
    s.push_back(Header("header_Hard", Rgba::Hex(0xC9A4FF), Rgba::Hex(0x8A5CE0), Rgba::Hex(0x7951B4)));
    s.push_back(Header("header_Crazy", Rgba::Hex(0xFF8A8A), Rgba::Hex(0xE0404A), Rgba::Hex(0xB04348)));
    return s;
}

} // namespace ArtGen
