// "ItemIcon_" pictures: boosters, buffs, continue offers, chests, activities and currencies.
#include "tools/artgen/ArtSprite.hpp"
#include "tools/artgen/Figures.hpp"
#include "tools/artgen/Style.hpp"

#include <map>

namespace ArtGen {
namespace {

constexpr int kSize = 128;
const Rgba kInk = Rgba::Hex(0x23204A);

using Pictures = std::map<std::string, Canvas>;

Pictures PowerUps()
{
    Pictures p;
    for (ArtSprite& s : PowerUpSprites())
        p.emplace(s.name, std::move(s.canvas));
    return p;
}

ArtSprite Icon(const std::string& name)
{
    return { "ItemIcon_" + name, Canvas(kSize, kSize) };
}

// A round badge at the lower right: a plus, a clock or an infinity sign.
enum class Badge { Plus, Clock, Infinite };
void DrawBadge(Canvas& c, Badge badge)
{
    const P m { 100.f, 100.f };
    Rgba colour = badge == Badge::Plus ? Rgba::Hex(0x3CCB4E)
        : badge == Badge::Clock        ? Rgba::Hex(0x3A8CFF)
                                       : Rgba::Hex(0xFF7A2E);
    GemStyle style;
    style.sparkle = false;
    style.gloss = 0.45f;
    style.outline = 3.f;
    DrawGem(c, Circle(m, 21.f), m, 42.f, colour, style);
    Rgba white { 1.f, 1.f, 1.f, 1.f };
    if (badge == Badge::Plus) {
        c.Fill(Union(RoundBox(m, { 12.f, 4.f }, 2.f), RoundBox(m, { 4.f, 12.f }, 2.f)), Solid(white));
    } else if (badge == Badge::Clock) {
        c.Fill(Stroke(Circle(m, 12.f), 3.5f), Solid(white));
        c.Fill(Union(Segment(m, { m.x, m.y - 8.f }, 2.f), Segment(m, { m.x + 6.f, m.y }, 2.f)), Solid(white));
    } else {
        c.Fill(Union(Stroke(Circle({ m.x - 6.f, m.y }, 5.5f), 3.5f),
                   Stroke(Circle({ m.x + 6.f, m.y }, 5.5f), 3.5f)),
            Solid(white));
    }
}

ArtSprite WithPowerUp(const std::string& name, const Canvas& picture, Badge badge)
{
    ArtSprite s = Icon(name);
    s.canvas.DrawScaled(picture, 4.f, 4.f, 0.86f);
    DrawBadge(s.canvas, badge);
    return s;
}

ArtSprite Heart(const std::string& name, bool badge)
{
    ArtSprite s = Icon(name);
    GemStyle style;
    style.deep = Rgba::Hex(0xC0103A);
    style.gloss = 0.75f;
    DrawGem(s.canvas, HeartShape({ 64.f, 66.f }, 1.05f), { 64.f, 66.f }, 108.f, Rgba::Hex(0xFF5470), style);
    if (badge)
        DrawBadge(s.canvas, Badge::Infinite);
    return s;
}

ArtSprite Coin()
{
    ArtSprite s = Icon("icn_05");
    Canvas& c = s.canvas;
    const P m { 64.f, 64.f };
    GemStyle style;
    style.deep = Rgba::Hex(0xD07A00);
    DrawGem(c, Circle(m, 50.f), m, 100.f, Rgba::Hex(0xFFD84A), style);
    c.Fill(Stroke(Circle(m, 38.f), 4.f), Solid(Rgba::Hex(0xC06A00, 0.85f)));
    Sdf star = StarShape({ 64.f, 66.f }, 26.f);
    c.Fill(Offset(star, 2.5f), Solid(Rgba::Hex(0xB85E00)));
    c.Fill(star, Linear({ 64.f, 42.f }, { 64.f, 90.f }, Rgba::Hex(0xFFFBE0), Rgba::Hex(0xFFC21A)));
    return s;
}

ArtSprite StarIcon(const std::string& name)
{
    ArtSprite s = Icon(name);
    GemStyle style;
    style.deep = Rgba::Hex(0xF07A00);
    DrawGem(s.canvas, StarShape({ 64.f, 68.f }, 58.f), { 64.f, 64.f }, 110.f, Rgba::Hex(0xFFE040), style);
    return s;
}

ArtSprite Dynamite()
{
    ArtSprite s = Icon("Dynamite");
    Canvas& c = s.canvas;
    for (int i = 0; i < 3; ++i) {
        float x = 40.f + i * 24.f;
        Sdf stick = RoundBox({ x, 76.f }, { 11.f, 36.f }, 6.f);
        c.Fill(Offset(stick, 3.f), Solid(kInk));
        c.Fill(stick, Linear({ x - 11.f, 0.f }, { x + 11.f, 0.f }, Rgba::Hex(0xFF6A5A), Rgba::Hex(0xB81E2A)));
        c.Fill(Intersect(stick, Ellipse({ x - 4.f, 60.f }, 3.f, 20.f)), Solid(Rgba { 1.f, 1.f, 1.f, 0.5f }));
    }
    Sdf strap = RoundBox({ 64.f, 82.f }, { 40.f, 7.f }, 2.f);
    c.Fill(Offset(strap, 2.5f), Solid(kInk));
    c.Fill(strap, Solid(Rgba::Hex(0xF2D06A)));
    c.Fill(Offset(Segment({ 64.f, 40.f }, { 78.f, 18.f }, 2.5f), 1.5f), Solid(kInk));
    c.Fill(Segment({ 64.f, 40.f }, { 78.f, 18.f }, 2.5f), Solid(Rgba::Hex(0xD7B27A)));
    c.Fill(Offset(Polygon(StarPoints({ 80.f, 15.f }, 8, 13.f, 5.f, 0.f)), 0.5f), Solid(Rgba::Hex(0xFFD23A)));
    c.Fill(Circle({ 80.f, 15.f }, 4.f), Solid(Rgba::Hex(0xFFFBE6)));
    return s;
}

ArtSprite Hammer()
{
    ArtSprite s = Icon("Hammer");
    Canvas& c = s.canvas;
    const P m { 64.f, 64.f };
    Sdf handle = Turned(RoundBox({ 64.f, 78.f }, { 8.f, 40.f }, 6.f), m, 40.f);
    Sdf head = Turned(RoundBox({ 64.f, 34.f }, { 34.f, 16.f }, 6.f), m, 40.f);
    c.Fill(Moved(Union(handle, head), { 0.f, 4.f }), Solid(Rgba { 0.f, 0.f, 0.08f, 0.35f }), 7.f);
    c.Fill(Offset(Union(handle, head), 3.5f), Solid(kInk));
    c.Fill(handle, Linear({ 40.f, 60.f }, { 90.f, 110.f }, Rgba::Hex(0xE8B070), Rgba::Hex(0x9A5A26)));
    c.Fill(head, Linear({ 40.f, 10.f }, { 100.f, 60.f }, Rgba::Hex(0xEDF1FA), Rgba::Hex(0x7E879C)));
    c.Fill(Intersect(head, Turned(Ellipse({ 56.f, 28.f }, 22.f, 4.f), m, 40.f)),
        Solid(Rgba { 1.f, 1.f, 1.f, 0.7f }));
    return s;
}

// Two arrows chasing each other round a circle.
void DrawArrowPair(Canvas& c, Rgba colour, float bend)
{
    const P m { 64.f, 64.f };
    for (int k = 0; k < 2; ++k) {
        float start = k * 180.f + 20.f;
        Sdf arc = [=](float x, float y) {
            float a = std::atan2(y - m.y, x - m.x) * 180.f / kPi;
            float rel = std::fmod(a - start + 720.f, 360.f);
            float d = std::fabs((P { x, y } - m).Length() - 36.f) - 7.f;
            return rel < 120.f ? d : 100.f;
        };
        float end = (start + 120.f) * kPi / 180.f;
        P tip { m.x + std::cos(end) * 36.f, m.y + std::sin(end) * 36.f };
        P along { -std::sin(end), std::cos(end) }, out { std::cos(end), std::sin(end) };
        Sdf head = Offset(Polygon({ tip + out * 17.f, tip + along * (18.f + bend), tip - out * 17.f }), 1.5f);
        Sdf arrow = Union(arc, head);
        c.Fill(Offset(arrow, 3.f), Solid(kInk));
        c.Fill(arrow, Solid(k == 0 ? colour : colour.Shade(-0.2f)));
    }
}

ArtSprite FreeSwap()
{
    ArtSprite s = Icon("FreeSwap");
    DrawGem(s.canvas, Circle({ 64.f, 64.f }, 54.f), { 64.f, 64.f }, 108.f, Rgba::Hex(0x7ED0FF),
        GemStyle { Rgba::Hex(0x2A78D8), 3.f, 0.3f, 0.4f, false });
    DrawArrowPair(s.canvas, Rgba::Hex(0xFFFFFF), 0.f);
    return s;
}

ArtSprite Shuffle()
{
    ArtSprite s = Icon("Shuffle");
    Canvas& c = s.canvas;
    DrawGem(c, Circle({ 64.f, 64.f }, 54.f), { 64.f, 64.f }, 108.f, Rgba::Hex(0xB48CFF),
        GemStyle { Rgba::Hex(0x5A2AB8), 3.f, 0.3f, 0.4f, false });
    // Two crossing arrows.
    for (int k = 0; k < 2; ++k) {
        float y0 = k == 0 ? 42.f : 86.f, y1 = k == 0 ? 86.f : 42.f;
        Sdf line = Union(Segment({ 24.f, y0 }, { 44.f, y0 }, 6.f),
            Union(Segment({ 44.f, y0 }, { 80.f, y1 }, 6.f), Segment({ 80.f, y1 }, { 92.f, y1 }, 6.f)));
        Sdf head = Offset(Polygon({ { 90.f, y1 - 15.f }, { 110.f, y1 }, { 90.f, y1 + 15.f } }), 1.5f);
        c.Fill(Offset(Union(line, head), 3.f), Solid(kInk));
        c.Fill(Union(line, head), Solid(k == 0 ? Rgba::Hex(0xFFFFFF) : Rgba::Hex(0xFFE36A)));
    }
    return s;
}

ArtSprite Chest(int level)
{
    ArtSprite s = Icon("Chest" + std::to_string(level));
    Canvas& c = s.canvas;
    Rgba wood = level == 1 ? Rgba::Hex(0xC9803E) : level == 2 ? Rgba::Hex(0x7A8CC8) : Rgba::Hex(0xB04ACF);
    Rgba metal = level == 1 ? Rgba::Hex(0xC8CCD8) : Rgba::Hex(0xFFD84A);
    Sdf box = RoundBox({ 64.f, 84.f }, { 50.f, 28.f }, 6.f);
    Sdf lid
        = Intersect(RoundBox({ 64.f, 48.f }, { 50.f, 24.f }, 22.f), [](float, float y) { return y - 58.f; });
    c.Fill(Moved(Union(box, lid), { 0.f, 5.f }), Solid(Rgba { 0.f, 0.f, 0.08f, 0.35f }), 7.f);
    c.Fill(Offset(Union(box, lid), 3.5f), Solid(kInk));
    DrawPlate(c, box, 56.f, 112.f, wood, 0.f);
    DrawPlate(c, lid, 24.f, 58.f, wood.Shade(0.12f), 0.f);
    c.Fill(Intersect(Stroke([](float, float y) { return y - 58.f; }, 3.f), Union(box, lid)),
        Solid(kInk.WithAlpha(0.8f)));
    for (float bx : { 30.f, 98.f }) {
        Sdf band = Intersect(RoundBox({ bx, 70.f }, { 6.f, 46.f }, 1.f), Union(box, lid));
        c.Fill(band, Linear({ bx - 6.f, 0.f }, { bx + 6.f, 0.f }, metal.Shade(0.3f), metal.Shade(-0.3f)));
    }
    Sdf lock = RoundBox({ 64.f, 66.f }, { 10.f, 12.f }, 3.f);
    c.Fill(Offset(lock, 2.5f), Solid(kInk));
    c.Fill(lock, Linear({ 0.f, 54.f }, { 0.f, 78.f }, metal.Shade(0.3f), metal.Shade(-0.3f)));
    c.Fill(Segment({ 64.f, 63.f }, { 64.f, 70.f }, 2.f), Solid(kInk));
    if (level >= 2)
        for (int i = 0; i < level; ++i)
            DrawSparkle(c, { 22.f + i * 40.f, 22.f + (i % 2) * 8.f }, 9.f, Rgba { 1.f, 1.f, 0.85f, 1.f });
    return s;
}

ArtSprite GiftBox(const std::string& name, Rgba paper, Rgba ribbon)
{
    ArtSprite s = Icon(name);
    Canvas& c = s.canvas;
    Sdf box = RoundBox({ 64.f, 80.f }, { 42.f, 34.f }, 6.f);
    Sdf lid = RoundBox({ 64.f, 44.f }, { 48.f, 12.f }, 5.f);
    Sdf bow = Union(Turned(Ellipse({ 48.f, 24.f }, 16.f, 9.f), { 48.f, 24.f }, 30.f),
        Turned(Ellipse({ 80.f, 24.f }, 16.f, 9.f), { 80.f, 24.f }, -30.f));
    Sdf all = Union(Union(box, lid), bow);
    c.Fill(Moved(all, { 0.f, 5.f }), Solid(Rgba { 0.f, 0.f, 0.08f, 0.35f }), 7.f);
    c.Fill(Offset(all, 3.5f), Solid(kInk));
    c.Fill(bow, Solid(ribbon));
    DrawPlate(c, box, 46.f, 114.f, paper, 0.f);
    DrawPlate(c, lid, 32.f, 56.f, paper.Shade(0.1f), 0.f);
    c.Fill(Intersect(RoundBox({ 64.f, 70.f }, { 9.f, 50.f }, 0.f), Union(box, lid)), Solid(ribbon));
    c.Fill(Circle({ 64.f, 30.f }, 8.f), Solid(ribbon.Shade(-0.15f)));
    return s;
}

ArtSprite PrizeWheel()
{
    ArtSprite s = Icon("ActivityWheel");
    Canvas& c = s.canvas;
    const P m { 64.f, 62.f };
    c.Fill(Moved(Circle(m, 52.f), { 0.f, 5.f }), Solid(Rgba { 0.f, 0.f, 0.08f, 0.35f }), 7.f);
    c.Fill(Circle(m, 55.f), Solid(kInk));
    c.Fill(Circle(m, 52.f), Solid(Rgba::Hex(0xFFC83A)));
    const Rgba slices[4]
        = { Rgba::Hex(0xFF4A5A), Rgba::Hex(0xFFFFFF), Rgba::Hex(0x3A8CFF), Rgba::Hex(0xFFFFFF) };
    c.Fill(Circle(m, 44.f), [&](float x, float y) {
        float a = std::fmod(std::atan2(y - m.y, x - m.x) * 180.f / kPi + 360.f + 22.5f, 360.f);
        return slices[static_cast<int>(a / 45.f) % 4];
    });
    for (int i = 0; i < 8; ++i) {
        float a = i * 45.f * kPi / 180.f;
        c.Fill(
            Circle({ m.x + std::cos(a) * 48.f, m.y + std::sin(a) * 48.f }, 2.5f), Solid(Rgba::Hex(0xFFFBE6)));
    }
    c.Fill(Circle(m, 10.f), Solid(kInk));
    c.Fill(Circle(m, 7.f), Solid(Rgba::Hex(0xFFD84A)));
    Sdf pointer = Offset(Polygon({ { 54.f, 2.f }, { 74.f, 2.f }, { 64.f, 22.f } }), 1.5f);
    c.Fill(Offset(pointer, 2.5f), Solid(kInk));
    c.Fill(pointer, Solid(Rgba::Hex(0xFF4A5A)));
    return s;
}

ArtSprite Calendar()
{
    ArtSprite s = Icon("ActivitySignIn");
    Canvas& c = s.canvas;
    Sdf page = RoundBox({ 64.f, 70.f }, { 46.f, 44.f }, 10.f);
    c.Fill(Moved(page, { 0.f, 5.f }), Solid(Rgba { 0.f, 0.f, 0.08f, 0.35f }), 7.f);
    c.Fill(Offset(page, 3.5f), Solid(kInk));
    c.Fill(page, Solid(Rgba::Hex(0xFFFFFF)));
    c.Fill(Intersect(page, [](float, float y) { return y - 46.f; }),
        Linear({ 0.f, 26.f }, { 0.f, 46.f }, Rgba::Hex(0xFF6A6A), Rgba::Hex(0xD8283A)));
    for (float rx : { 44.f, 84.f }) {
        c.Fill(Offset(RoundBox({ rx, 26.f }, { 4.f, 12.f }, 4.f), 2.5f), Solid(kInk));
        c.Fill(RoundBox({ rx, 26.f }, { 4.f, 12.f }, 4.f), Solid(Rgba::Hex(0xC8CCD8)));
    }
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            c.Fill(RoundBox({ 34.f + col * 20.f, 60.f + row * 16.f }, { 6.f, 5.f }, 2.f),
                Solid(Rgba::Hex(0xC9D3F0)));
    // Today's check mark.
    Sdf tick
        = Union(Segment({ 56.f, 82.f }, { 66.f, 94.f }, 5.f), Segment({ 66.f, 94.f }, { 92.f, 62.f }, 5.f));
    c.Fill(Offset(tick, 2.5f), Solid(kInk));
    c.Fill(tick, Solid(Rgba::Hex(0x3CCB4E)));
    return s;
}

ArtSprite StarGift()
{
    ArtSprite s = GiftBox("ActivityStarGift", Rgba::Hex(0x7E6BFF), Rgba::Hex(0xFFD84A));
    GemStyle style;
    style.deep = Rgba::Hex(0xF07A00);
    style.sparkle = false;
    DrawGem(s.canvas, StarShape({ 96.f, 96.f }, 26.f), { 96.f, 96.f }, 50.f, Rgba::Hex(0xFFE040), style);
    return s;
}

// Two pictures side by side, slightly overlapping.
ArtSprite Pair(const std::string& name, const Canvas& back, const Canvas& front)
{
    ArtSprite s = Icon(name);
    s.canvas.DrawScaled(back, 0.f, 8.f, 0.7f);
    s.canvas.DrawScaled(front, 38.f, 30.f, 0.7f);
    DrawBadge(s.canvas, Badge::Plus);
    return s;
}

} // namespace

std::vector<ArtSprite> ItemIconSprites()
{
    Pictures p = PowerUps();
    std::vector<ArtSprite> icons;
    icons.push_back(Coin());
    icons.push_back(Heart("icn_life", false));
    icons.push_back(StarIcon("icn_10"));
    icons.push_back(WithPowerUp("PreBomb", p.at("prop_zhadan"), Badge::Plus));
    icons.push_back(WithPowerUp("PreRocket", p.at("prop_hengxiang"), Badge::Plus));
    icons.push_back(WithPowerUp("PrePlane", p.at("prop_feiji"), Badge::Plus));
    icons.push_back(WithPowerUp("PreRainbow", p.at("prop_caihong"), Badge::Plus));
    icons.push_back(WithPowerUp("BuffBomb", p.at("prop_zhadan"), Badge::Clock));
    icons.push_back(WithPowerUp("BuffRocket", p.at("prop_hengxiang"), Badge::Clock));
    icons.push_back(WithPowerUp("BuffPlane", p.at("prop_feiji"), Badge::Clock));
    icons.push_back(WithPowerUp("BuffRainbow", p.at("prop_caihong"), Badge::Clock));
    icons.push_back(Heart("BuffLife", true));
    icons.push_back(Pair("ContinueRockets", p.at("prop_hengxiang"), p.at("prop_shuxiang")));
    icons.push_back(Pair("ContinueBombRainbow", p.at("prop_zhadan"), p.at("prop_caihong")));
    icons.push_back(Dynamite());
    icons.push_back(Hammer());
    icons.push_back(FreeSwap());
    icons.push_back(Shuffle());
    for (int level = 1; level <= 3; ++level)
        icons.push_back(Chest(level));
    icons.push_back(PrizeWheel());
    icons.push_back(Calendar());
    icons.push_back(StarGift());
    icons.push_back(GiftBox("ActivityFreeGift", Rgba::Hex(0xFF6A8A), Rgba::Hex(0x3CCB4E)));
    return icons;
}

} // namespace ArtGen
