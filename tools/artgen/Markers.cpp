// Square markers: the generator plates that show what a generator spawns, and the two teleport
// portals (back hole under the pieces, front rim over them).
#include "board/generator/GeneratorStyle.hpp"
#include "tools/artgen/ArtSprite.hpp"
#include "tools/artgen/Style.hpp"

#include <map>

namespace ArtGen {
namespace {

using MatchCore::GeneratorStyle;

constexpr int kPlateWidth = 128;
constexpr int kPlateHeight = 64;

// What a plate shows besides the pieces and power-ups: a cookie and a pizza slice, drawn small.
Canvas Cookie()
{
    Canvas c(128, 128);
    const P m { 64.f, 64.f };
    GemStyle style;
    style.deep = Rgba::Hex(0x9A5A1E);
    style.sparkle = false;
    DrawGem(c, Circle(m, 46.f), m, 92.f, Rgba::Hex(0xE8A956), style);
    for (P chip :
        { P { 46.f, 50.f }, P { 78.f, 44.f }, P { 60.f, 76.f }, P { 86.f, 72.f }, P { 40.f, 78.f } })
        c.Fill(Circle(chip, 7.f), Solid(Rgba::Hex(0x4A2810)));
    return c;
}

Canvas Pizza()
{
    Canvas c(128, 128);
    Sdf slice = Offset(Polygon({ { 64.f, 112.f }, { 18.f, 26.f }, { 110.f, 26.f } }), 4.f);
    GemStyle style;
    style.deep = Rgba::Hex(0xD07A10);
    style.sparkle = false;
    DrawGem(c, slice, { 64.f, 64.f }, 96.f, Rgba::Hex(0xFFCF4A), style);
    c.Fill(RoundBox({ 64.f, 26.f }, { 46.f, 8.f }, 6.f), Solid(Rgba::Hex(0xC27A32)));
    for (P dot : { P { 52.f, 48.f }, P { 76.f, 46.f }, P { 64.f, 74.f } })
        c.Fill(Circle(dot, 8.f), Solid(Rgba::Hex(0xD8342A)));
    return c;
}

std::map<std::string, Canvas> Pictures()
{
    std::map<std::string, Canvas> pictures;
    for (ArtSprite& s : PieceSprites())
        pictures.emplace(s.name, std::move(s.canvas));
    for (ArtSprite& s : PowerUpSprites())
        pictures.emplace(s.name, std::move(s.canvas));
    pictures.emplace("cookie", Cookie());
    pictures.emplace("pizza", Pizza());
    return pictures;
}

// A dark plate with a downward notch, the spawned kinds side by side on it.
ArtSprite Plate(std::string name, const std::vector<const Canvas*>& shown)
{
    ArtSprite s { std::move(name), Canvas(kPlateWidth, kPlateHeight) };
    Canvas& c = s.canvas;
    Sdf plate = Union(RoundBox({ 64.f, 28.f }, { 58.f, 22.f }, 12.f),
        Offset(Polygon({ { 52.f, 46.f }, { 76.f, 46.f }, { 64.f, 60.f } }), 2.f));
    c.Fill(Moved(plate, { 0.f, 3.f }), Solid(Rgba { 0.f, 0.f, 0.08f, 0.35f }), 4.f);
    DrawPlate(c, plate, 6.f, 60.f, Rgba::Hex(0x3A4A9A), 3.f);
    c.Fill(Intersect(Ellipse({ 64.f, 14.f }, 50.f, 6.f), plate), Solid(Rgba { 1.f, 1.f, 1.f, 0.25f }), 2.f);
    const float scale = shown.size() > 2 ? 0.3f : 0.36f;
    const float step = 128.f * scale * 0.9f;
    float x = 64.f - step * (static_cast<float>(shown.size()) - 1.f) * 0.5f;
    for (const Canvas* picture : shown) {
        c.DrawScaled(*picture, x - 64.f * scale, 28.f - 64.f * scale, scale);
        x += step;
    }
    return s;
}

std::vector<ArtSprite> GeneratorPlates()
{
    const std::map<std::string, Canvas> pictures = Pictures();
    const std::vector<std::pair<GeneratorStyle, std::vector<std::string>>> styles {
        { GeneratorStyle::Red, { "fairy_hong" } },
        { GeneratorStyle::Blue, { "fairy_lan" } },
        { GeneratorStyle::Yellow, { "fairy_huang" } },
        { GeneratorStyle::Purple, { "fairy_fen" } },
        { GeneratorStyle::Green, { "fairy_lv" } },
        { GeneratorStyle::Bread, { "fairy_cheng" } },
        { GeneratorStyle::AllBomb, { "prop_zhadan", "prop_hengxiang", "prop_feiji" } },
        { GeneratorStyle::Bomb, { "prop_zhadan" } },
        { GeneratorStyle::HorStrip, { "prop_hengxiang" } },
        { GeneratorStyle::VerStrip, { "prop_shuxiang" } },
        { GeneratorStyle::AirPlane, { "prop_feiji" } },
        { GeneratorStyle::Rainbow, { "prop_caihong" } },
        { GeneratorStyle::HorAndVerStrip, { "prop_hengxiang", "prop_shuxiang" } },
        { GeneratorStyle::AirPlaneAndHorStrip, { "prop_feiji", "prop_hengxiang" } },
        { GeneratorStyle::AirPlaneAndVerStrip, { "prop_feiji", "prop_shuxiang" } },
        { GeneratorStyle::AirPlaneAndBomb, { "prop_feiji", "prop_zhadan" } },
        { GeneratorStyle::BombAndHorStrip, { "prop_zhadan", "prop_hengxiang" } },
        { GeneratorStyle::BombAndVerStrip, { "prop_zhadan", "prop_shuxiang" } },
        { GeneratorStyle::RainbowAndHorStrip, { "prop_caihong", "prop_hengxiang" } },
        { GeneratorStyle::RainbowAndVerStrip, { "prop_caihong", "prop_shuxiang" } },
        { GeneratorStyle::RainbowAndAirPlane, { "prop_caihong", "prop_feiji" } },
        { GeneratorStyle::RainbowAndBomb, { "prop_caihong", "prop_zhadan" } },
        { GeneratorStyle::BombAndCookie, { "prop_zhadan", "cookie" } },
        { GeneratorStyle::HorStripAndCookie, { "prop_hengxiang", "cookie" } },
        { GeneratorStyle::VerStripAndCookie, { "prop_shuxiang", "cookie" } },
        { GeneratorStyle::AirPlaneAndCookie, { "prop_feiji", "cookie" } },
        { GeneratorStyle::RainbowAndCookie, { "prop_caihong", "cookie" } },
        { GeneratorStyle::Cookie, { "cookie" } },
        { GeneratorStyle::Pizza, { "pizza" } },
        { GeneratorStyle::CookieAndPizza, { "cookie", "pizza" } },
    };
    std::vector<ArtSprite> plates;
    for (const auto& [style, names] : styles) {
        std::vector<const Canvas*> shown;
        for (const std::string& name : names)
            shown.push_back(&pictures.at(name));
        plates.push_back(Plate(std::string(MatchCore::GeneratorStyleIcon(static_cast<int>(style))), shown));
    }
    return plates;
}

// A portal lying along the square's lower edge; the marker is turned for other fall directions.
// The back is the hole the pieces sink into, the front the half rim drawn over them.
constexpr P kPortal { 64.f, 112.f };
constexpr float kPortalRx = 54.f;
constexpr float kPortalRy = 14.f;

ArtSprite PortalBack(std::string name, Rgba glow)
{
    ArtSprite s { std::move(name), Canvas(128, 128) };
    Canvas& c = s.canvas;
    c.Fill(Ellipse(kPortal, kPortalRx + 8.f, kPortalRy + 8.f),
        Radial(kPortal, kPortalRx, glow.WithAlpha(0.55f), glow.WithAlpha(0.f)), 8.f);
    c.Fill(Ellipse(kPortal, kPortalRx, kPortalRy),
        Radial(kPortal, kPortalRx, Rgba::Hex(0x0A0820), glow.Shade(-0.5f)));
    return s;
}

ArtSprite PortalFront(std::string name, Rgba rim)
{
    ArtSprite s { std::move(name), Canvas(128, 128) };
    Canvas& c = s.canvas;
    // The near half of the ring only, so pieces pass behind its far half.
    Sdf ring = Intersect(
        Stroke(Ellipse(kPortal, kPortalRx, kPortalRy), 4.f), [](float, float y) { return kPortal.y - y; });
    c.Fill(Offset(ring, 2.f), Solid(rim.Shade(-0.6f)));
    c.Fill(ring, Linear({ 10.f, 0.f }, { 118.f, 0.f }, rim.Shade(0.4f), rim.Shade(-0.1f)));
    return s;
}

} // namespace

std::vector<ArtSprite> MarkerSprites()
{
    std::vector<ArtSprite> sprites = GeneratorPlates();
    // Entrance: where pieces leave (violet); exit: where they come out (teal).
    sprites.push_back(PortalBack("teleport_02_002", Rgba::Hex(0xB45CFF)));
    sprites.push_back(PortalFront("teleport_02_001", Rgba::Hex(0xC98CFF)));
    sprites.push_back(PortalBack("teleport_01_002", Rgba::Hex(0x2FD8C8)));
    sprites.push_back(PortalFront("teleport_01_001", Rgba::Hex(0x6FF0E0)));
    return sprites;
}

} // namespace ArtGen
