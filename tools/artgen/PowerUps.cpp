// The five power-ups: bomb, row and column rockets, airplane and rainbow ball.
#include "tools/artgen/ArtSprite.hpp"
#include "tools/artgen/Style.hpp"

namespace ArtGen {
namespace {

constexpr int kSize = 128;
const Rgba kInk = Rgba::Hex(0x1D2240);

ArtSprite Bomb()
{
    ArtSprite s { "prop_zhadan", Canvas(kSize, kSize) };
    Canvas& c = s.canvas;
    // Fuse first, so the body covers its root.
    Sdf fuse
        = Union(Segment({ 84.f, 36.f }, { 96.f, 24.f }, 4.f), Segment({ 96.f, 24.f }, { 108.f, 22.f }, 4.f));
    c.Fill(Offset(fuse, 2.f), Solid(kInk));
    c.Fill(fuse, Solid(Rgba::Hex(0xC08A4A)));
    Sdf cap = Turned(RoundBox({ 84.f, 40.f }, { 12.f, 8.f }, 3.f), { 84.f, 40.f }, 40.f);
    GemStyle style;
    style.deep = Rgba::Hex(0x151833);
    style.gloss = 0.75f;
    DrawGem(c, Circle({ 58.f, 72.f }, 40.f), { 58.f, 72.f }, 82.f, Rgba::Hex(0x4A5488), style);
    c.Fill(Offset(cap, 3.f), Solid(kInk));
    c.Fill(cap, Linear({ 76.f, 32.f }, { 92.f, 48.f }, Rgba::Hex(0xD9DEEA), Rgba::Hex(0x7C8499)));
    // The spark.
    c.Fill(Circle({ 110.f, 20.f }, 14.f), Solid(Rgba::Hex(0xFFB020, 0.45f)), 10.f);
    c.Fill(Offset(Polygon(StarPoints({ 110.f, 20.f }, 8, 15.f, 6.f, 0.f)), 0.5f), Solid(Rgba::Hex(0xFFD23A)));
    c.Fill(Offset(Polygon(StarPoints({ 110.f, 20.f }, 4, 9.f, 3.f)), 0.5f), Solid(Rgba::Hex(0xFFFBE6)));
    return s;
}

// A rocket with noses at both ends along the x axis, turned by `degrees`: it clears a line both ways.
ArtSprite Rocket(const char* name, float degrees, Rgba nose)
{
    ArtSprite s { name, Canvas(kSize, kSize) };
    Canvas& c = s.canvas;
    const P m { 64.f, 64.f };
    auto turn = [&](Sdf sdf) { return Turned(std::move(sdf), m, degrees); };
    auto along = [&](P from, P to) {
        float r = degrees * kPi / 180.f, cs = std::cos(r), sn = std::sin(r);
        auto map = [&](P p) {
            return P { m.x + (p.x - m.x) * cs - (p.y - m.y) * sn, m.y + (p.x - m.x) * sn + (p.y - m.y) * cs };
        };
        return Linear(map(from), map(to), Rgba::Hex(0xFFFFFF), Rgba::Hex(0xB9C3D8));
    };
    // Speed streaks beside the body.
    for (float off : { -30.f, 30.f })
        c.Fill(turn(Segment({ 40.f, 64.f + off }, { 88.f, 64.f + off }, 2.5f)), Solid(nose.WithAlpha(0.45f)),
            1.5f);
    Sdf body = turn(Segment({ 36.f, 64.f }, { 92.f, 64.f }, 17.f));
    Sdf noses = turn(Union(Offset(Polygon({ { 92.f, 47.f }, { 121.f, 64.f }, { 92.f, 81.f } }), 2.f),
        Offset(Polygon({ { 36.f, 47.f }, { 7.f, 64.f }, { 36.f, 81.f } }), 2.f)));
    Sdf fins = turn(Union(Offset(Polygon({ { 54.f, 50.f }, { 74.f, 50.f }, { 64.f, 34.f } }), 2.f),
        Offset(Polygon({ { 54.f, 78.f }, { 74.f, 78.f }, { 64.f, 94.f } }), 2.f)));
    c.Fill(Moved(Union(Union(body, noses), fins), { 0.f, 4.f }), Solid(Rgba { 0.f, 0.f, 0.08f, 0.35f }), 7.f);
    c.Fill(Offset(Union(Union(body, noses), fins), 3.5f), Solid(kInk));
    c.Fill(fins, Solid(nose.Shade(-0.15f)));
    c.Fill(noses, Linear({ 64.f, 44.f }, { 64.f, 84.f }, nose.Shade(0.3f), nose.Shade(-0.25f)));
    c.Fill(body, along({ 64.f, 47.f }, { 64.f, 81.f }));
    c.Fill(Intersect(body, turn(RoundBox({ 64.f, 64.f }, { 7.f, 30.f }, 0.f))), Solid(Rgba::Hex(0xFFD23A)));
    c.Fill(
        Intersect(body, turn(Ellipse({ 64.f, 55.f }, 26.f, 5.f))), Solid(Rgba { 1.f, 1.f, 1.f, 0.7f }), 2.f);
    return s;
}

ArtSprite Airplane()
{
    ArtSprite s { "prop_feiji", Canvas(kSize, kSize) };
    Canvas& c = s.canvas;
    const P m { 64.f, 64.f };
    // Drawn nose up, then turned to fly to the upper right.
    auto turn = [&](Sdf sdf) { return Turned(std::move(sdf), m, 40.f); };
    Sdf fuselage = turn(Segment({ 64.f, 26.f }, { 64.f, 100.f }, 13.f));
    Sdf wings = turn(Offset(Polygon({ { 64.f, 40.f }, { 116.f, 66.f }, { 116.f, 80.f }, { 64.f, 68.f },
                                { 12.f, 80.f }, { 12.f, 66.f } }),
        4.f));
    Sdf tail = turn(Offset(Polygon({ { 64.f, 86.f }, { 88.f, 100.f }, { 88.f, 110.f }, { 64.f, 104.f },
                               { 40.f, 110.f }, { 40.f, 100.f } }),
        3.f));
    Sdf all = Union(Union(fuselage, wings), tail);
    c.Fill(Moved(all, { 0.f, 5.f }), Solid(Rgba { 0.f, 0.f, 0.08f, 0.35f }), 7.f);
    c.Fill(Offset(all, 3.5f), Solid(kInk));
    c.Fill(wings, Linear({ 40.f, 40.f }, { 90.f, 90.f }, Rgba::Hex(0x5FE0D0), Rgba::Hex(0x139C8E)));
    c.Fill(tail, Solid(Rgba::Hex(0x19A898)));
    c.Fill(fuselage, Linear({ 50.f, 50.f }, { 80.f, 80.f }, Rgba::Hex(0xFFFFFF), Rgba::Hex(0xC9D3E6)));
    c.Fill(turn(Ellipse({ 64.f, 36.f }, 7.f, 10.f)),
        Linear({ 50.f, 30.f }, { 70.f, 50.f }, Rgba::Hex(0x9FD4FF), Rgba::Hex(0x2A6FD8)));
    c.Fill(turn(Segment({ 64.f, 62.f }, { 64.f, 92.f }, 3.f)), Solid(Rgba::Hex(0xFF5A3A)));
    c.Fill(turn(Ellipse({ 56.f, 56.f }, 3.f, 14.f)), Solid(Rgba { 1.f, 1.f, 1.f, 0.8f }));
    return s;
}

ArtSprite Rainbow()
{
    ArtSprite s { "prop_caihong", Canvas(kSize, kSize) };
    Canvas& c = s.canvas;
    const P m { 64.f, 66.f };
    Sdf ball = Circle(m, 46.f);
    c.Fill(Moved(ball, { 0.f, 5.f }), Solid(Rgba { 0.f, 0.f, 0.08f, 0.35f }), 8.f);
    c.Fill(Offset(ball, 3.5f), Solid(Rgba::Hex(0x3A1E5E)));
    c.Fill(ball, Conic(m, 0.75f, 1.f, 0.f));
    // Swirl arms in white give it motion and a shape of its own.
    for (int arm = 0; arm < 3; ++arm) {
        float a0 = arm * 120.f;
        for (int k = 0; k < 10; ++k) {
            float a = (a0 + k * 14.f) * kPi / 180.f;
            float r = 8.f + k * 3.6f;
            c.Fill(Circle({ m.x + std::cos(a) * r, m.y + std::sin(a) * r }, 4.2f - k * 0.25f),
                Solid(Rgba { 1.f, 1.f, 1.f, 0.55f }));
        }
    }
    c.Fill(Circle(m, 12.f), Radial(m, 12.f, Rgba { 1.f, 1.f, 1.f, 1.f }, Rgba { 1.f, 1.f, 1.f, 0.f }), 4.f);
    Sdf gloss = Intersect(Ellipse({ m.x - 8.f, m.y - 24.f }, 24.f, 12.f), ball);
    c.Fill(gloss,
        Linear({ m.x, m.y - 36.f }, { m.x, m.y - 12.f }, Rgba { 1.f, 1.f, 1.f, 0.7f },
            Rgba { 1.f, 1.f, 1.f, 0.05f }),
        2.f);
    DrawSparkle(c, { m.x - 26.f, m.y - 22.f }, 10.f, Rgba { 1.f, 1.f, 1.f, 1.f });
    return s;
}

} // namespace

std::vector<ArtSprite> PowerUpSprites()
{
    std::vector<ArtSprite> sprites;
    sprites.push_back(Bomb());
    sprites.push_back(Rocket("prop_hengxiang", 0.f, Rgba::Hex(0xFF4A3A)));
    sprites.push_back(Rocket("prop_shuxiang", 90.f, Rgba::Hex(0x3A8CFF)));
    sprites.push_back(Airplane());
    sprites.push_back(Rainbow());
    return sprites;
}

} // namespace ArtGen
