// Blocker pictures: the layered crates (box, stone), the covers over a piece (ice layers, chain,
// bubble), cola, and the quarter tiles of the joined kinds (ice above the piece; jelly and grass on
// the floor) with their inner-corner overlays, plus a whole-square icon for each joined kind's goal.
#include "tools/artgen/ArtSprite.hpp"
#include "tools/artgen/Style.hpp"

#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace ArtGen {
namespace {

constexpr int kSize = 128;
constexpr int kQuarter = 64;

// How one joined kind looks: its body, its rim and how far the rim stands in from an open edge.
struct JoinedStyle {
    Rgba body;
    Rgba rim;
    float inset;
    float rimWidth;
};

// The tiles of one quarter; the outer corner of the quarter is at (ox, oy) in its own canvas.
struct QuarterShape {
    const char* quarter;
    float ox, oy;
    const char *centre, *alongH, *alongV, *corner;
};

constexpr std::array<QuarterShape, 4> kQuarters { {
    { "lefttop", 0.f, 0.f, "center_lefttop", "top1", "left1", "corner_lefttop" },
    { "righttop", 64.f, 0.f, "center_righttop", "top2", "right1", "corner_righttop" },
    { "leftbottom", 0.f, 64.f, "center_leftbottom", "bottom1", "left2", "corner_leftbottom" },
    { "rightbottom", 64.f, 64.f, "center_rightbottom", "bottom2", "right2", "corner_rightbottom" },
} };

// The filled part of a quarter: the quarter box, pulled in from the open vertical-side edge
// (`openV`: the edge at oy) and horizontal-side edge (`openH`: the edge at ox), rounded at a corner.
Sdf QuarterBody(const QuarterShape& q, bool openAtY, bool openAtX, float inset)
{
    const float y0 = q.oy == 0.f ? (openAtY ? inset : -20.f) : -20.f;
    const float y1 = q.oy == 0.f ? 84.f : (openAtY ? 64.f - inset : 84.f);
    const float x0 = q.ox == 0.f ? (openAtX ? inset : -20.f) : -20.f;
    const float x1 = q.ox == 0.f ? 84.f : (openAtX ? 64.f - inset : 84.f);
    const float radius = openAtX && openAtY ? 18.f : 0.f;
    return RoundBox({ (x0 + x1) * 0.5f, (y0 + y1) * 0.5f }, { (x1 - x0) * 0.5f, (y1 - y0) * 0.5f }, radius);
}

ArtSprite Quarter(const std::string& name, const Sdf& body, const JoinedStyle& style)
{
    ArtSprite s { name, Canvas(kQuarter, kQuarter) };
    s.canvas.Fill(body, Solid(style.body));
    s.canvas.Fill(Intersect(Stroke(body, style.rimWidth), Offset(body, 0.5f)), Solid(style.rim));
    return s;
}

// The inner-corner overlay: a rim bent round the quarter's outer corner point.
ArtSprite Border(const std::string& name, const QuarterShape& q, const JoinedStyle& style)
{
    ArtSprite s { name, Canvas(kQuarter, kQuarter) };
    const Sdf notch = Circle({ q.ox, q.oy }, style.inset + 6.f);
    s.canvas.Fill(Intersect(Stroke(notch, style.rimWidth), Circle({ q.ox, q.oy }, 40.f)), Solid(style.rim));
    return s;
}

void AddJoined(std::vector<ArtSprite>& out, const std::string& prefix, const JoinedStyle& style)
{
    for (const QuarterShape& q : kQuarters) {
        // The edge at oy is the vertical neighbour's side, the edge at ox the horizontal one's.
        out.push_back(Quarter(prefix + q.centre, QuarterBody(q, false, false, style.inset), style));
        out.push_back(Quarter(prefix + q.alongH, QuarterBody(q, true, false, style.inset), style));
        out.push_back(Quarter(prefix + q.alongV, QuarterBody(q, false, true, style.inset), style));
        out.push_back(Quarter(prefix + q.corner, QuarterBody(q, true, true, style.inset), style));
        out.push_back(Border(prefix + "border_" + q.quarter, q, style));
    }
}

// A whole-square picture of a joined kind, for its goal.
ArtSprite JoinedIcon(const std::string& name, const JoinedStyle& style)
{
    ArtSprite s { name, Canvas(kSize, kSize) };
    const Sdf body = RoundBox({ 64.f, 64.f }, { 64.f - style.inset, 64.f - style.inset }, 18.f);
    s.canvas.Fill(body, Solid(style.body.WithAlpha(1.f)));
    s.canvas.Fill(Stroke(body, style.rimWidth), Solid(style.rim));
    return s;
}

ArtSprite Crate(const std::string& name, int floor, Rgba wood, bool stone)
{
    ArtSprite s { name, Canvas(kSize, kSize) };
    Canvas& c = s.canvas;
    const Sdf box = RoundBox({ 64.f, 64.f }, { 56.f, 56.f }, stone ? 22.f : 8.f);
    c.Fill(Moved(box, { 0.f, 4.f }), Solid(Rgba { 0.f, 0.f, 0.f, 0.35f }), 4.f);
    DrawPlate(c, box, 8.f, 120.f, wood, 4.f);
    const Rgba groove = wood.Shade(-0.4f).WithAlpha(0.8f);
    if (stone) {
        for (int i = 0; i < floor; ++i)
            c.Fill(Segment({ 30.f + 22.f * i, 34.f }, { 44.f + 22.f * i, 90.f }, 2.2f), Solid(groove));
    } else {
        c.Fill(Stroke(RoundBox({ 64.f, 64.f }, { 40.f, 40.f }, 4.f), 5.f), Solid(groove));
        c.Fill(Segment({ 30.f, 30.f }, { 98.f, 98.f }, 4.f), Solid(groove));
        if (floor >= 2)
            c.Fill(Segment({ 98.f, 30.f }, { 30.f, 98.f }, 4.f), Solid(groove));
        if (floor >= 3)
            for (P at : { P { 18.f, 18.f }, P { 110.f, 18.f }, P { 18.f, 110.f }, P { 110.f, 110.f } })
                c.Fill(Circle(at, 6.f), Solid(Rgba::Hex(0x8A8FA3)));
    }
    return s;
}

// One layer of ice over the piece: a frosty veil, thicker and more cracked per layer.
ArtSprite IceLayer(int floor)
{
    ArtSprite s { "Ice_" + std::to_string(floor), Canvas(kSize, kSize) };
    const Sdf veil = RoundBox({ 64.f, 64.f }, { 58.f, 58.f }, 14.f);
    s.canvas.Fill(veil, Solid(Rgba::Hex(0xDDF3FF, 0.16f + 0.08f * floor)));
    for (int i = 0; i < floor; ++i)
        s.canvas.Fill(Segment({ 22.f + 30.f * i, 20.f + 8.f * i }, { 48.f + 26.f * i, 62.f - 6.f * i }, 1.6f),
            Solid(Rgba { 1.f, 1.f, 1.f, 0.8f }));
    return s;
}

ArtSprite Chain(int piece)
{
    ArtSprite s { "Chain_" + std::to_string(piece), Canvas(kSize, kSize) };
    const bool rising = piece == 1;
    for (int link = 0; link < 5; ++link) {
        const float t = 16.f + link * 24.f;
        const P at { t, rising ? 128.f - t : t };
        const Sdf ring = Stroke(Ellipse(at, 17.f, 10.f), 7.f);
        s.canvas.Fill(Moved(ring, { 0.f, 2.f }), Solid(Rgba { 0.f, 0.f, 0.f, 0.35f }), 2.f);
        s.canvas.Fill(
            ring, Linear({ 0.f, at.y - 8.f }, { 0.f, at.y + 8.f }, Rgba::Hex(0xE8ECF5), Rgba::Hex(0x7C8296)));
    }
    return s;
}

ArtSprite Bubble()
{
    ArtSprite s { "Bubble_1", Canvas(kSize, kSize) };
    const Sdf ball = Circle({ 64.f, 64.f }, 58.f);
    s.canvas.Fill(ball, Radial({ 64.f, 64.f }, 58.f, Rgba::Hex(0xBFE6FF, 0.08f), Rgba::Hex(0x9AD4FF, 0.45f)));
    s.canvas.Fill(Stroke(ball, 3.f), Solid(Rgba::Hex(0xE9F7FF, 0.9f)));
    s.canvas.Fill(Ellipse({ 44.f, 36.f }, 14.f, 8.f), Solid(Rgba { 1.f, 1.f, 1.f, 0.75f }));
    return s;
}

ArtSprite Cola()
{
    ArtSprite s { "Cola_1", Canvas(kSize, kSize) };
    Canvas& c = s.canvas;
    const Sdf bottle = SmoothUnion(
        RoundBox({ 64.f, 80.f }, { 24.f, 34.f }, 12.f), RoundBox({ 64.f, 30.f }, { 9.f, 20.f }, 4.f), 10.f);
    c.Fill(Moved(bottle, { 0.f, 3.f }), Solid(Rgba { 0.f, 0.f, 0.f, 0.35f }), 3.f);
    DrawPlate(c, bottle, 10.f, 116.f, Rgba::Hex(0x7A3B1E), 3.f);
    c.Fill(RoundBox({ 64.f, 82.f }, { 25.f, 10.f }, 2.f), Solid(Rgba::Hex(0xE2453C)));
    c.Fill(Ellipse({ 54.f, 70.f }, 4.f, 16.f), Solid(Rgba { 1.f, 1.f, 1.f, 0.4f }));
    return s;
}

// A round cookie; each layer adds a ring of chocolate chips.
ArtSprite Cookie(int floor)
{
    ArtSprite s { "Cookie_" + std::to_string(floor), Canvas(kSize, kSize) };
    Canvas& c = s.canvas;
    const Sdf disc = Circle({ 64.f, 64.f }, 50.f - 4.f * (3 - floor));
    c.Fill(Moved(disc, { 0.f, 4.f }), Solid(Rgba { 0.f, 0.f, 0.f, 0.35f }), 4.f);
    DrawPlate(c, disc, 14.f, 114.f, Rgba::Hex(0xD9A45E), 3.5f);
    for (int i = 0; i < 3 + 2 * floor; ++i) {
        const float a = 0.9f * i + floor, r = 14.f + 9.f * (i % 3);
        c.Fill(Circle({ 64.f + r * std::cos(a), 64.f + r * std::sin(a) }, 5.f), Solid(Rgba::Hex(0x5A3318)));
    }
    return s;
}

// A pizza slice pointing down, towards the collector it is brought to.
ArtSprite Pizza()
{
    ArtSprite s { "Pizza_1", Canvas(kSize, kSize) };
    Canvas& c = s.canvas;
    const Sdf slice = Offset(Polygon({ { 18.f, 24.f }, { 110.f, 24.f }, { 64.f, 114.f } }), 4.f);
    c.Fill(Moved(slice, { 0.f, 4.f }), Solid(Rgba { 0.f, 0.f, 0.f, 0.35f }), 4.f);
    DrawPlate(c, slice, 20.f, 116.f, Rgba::Hex(0xF4C24E), 3.5f);
    c.Fill(RoundBox({ 64.f, 24.f }, { 48.f, 8.f }, 7.f), Solid(Rgba::Hex(0xC98434)));
    for (P at : { P { 48.f, 46.f }, P { 78.f, 50.f }, P { 62.f, 76.f } })
        c.Fill(Circle(at, 8.f), Solid(Rgba::Hex(0xC8372D)));
    return s;
}

// A fluffy cloud of cotton candy over a rectangle of squares.
ArtSprite CottonCandy(int cols, int rows)
{
    ArtSprite s { "CottonCandy-" + std::to_string(cols) + "x" + std::to_string(rows),
        Canvas(kSize * cols, kSize * rows) };
    Canvas& c = s.canvas;
    const float w = kSize * cols, h = kSize * rows;
    Sdf cloud = RoundBox({ w * 0.5f, h * 0.5f }, { w * 0.5f - 14.f, h * 0.5f - 14.f }, 30.f);
    for (int i = 0; i < 2 * (cols + rows); ++i) {
        const float t = (i + 0.5f) / (2 * (cols + rows));
        const P at = t < 0.5f ? P { 20.f + (w - 40.f) * (t * 2.f), i % 2 ? 22.f : h - 22.f }
                              : P { i % 2 ? 22.f : w - 22.f, 20.f + (h - 40.f) * (t * 2.f - 1.f) };
        cloud = SmoothUnion(cloud, Circle(at, 20.f), 14.f);
    }
    c.Fill(Moved(cloud, { 0.f, 4.f }), Solid(Rgba { 0.f, 0.f, 0.f, 0.3f }), 5.f);
    c.Fill(Offset(cloud, 3.f), Solid(Rgba::Hex(0xC9549A)));
    c.Fill(cloud, Linear({ 0.f, 0.f }, { 0.f, h }, Rgba::Hex(0xFFD3EE), Rgba::Hex(0xF59BCF)));
    for (int i = 0; i < cols * rows * 3; ++i)
        c.Fill(Circle({ 30.f + std::fmod(i * 53.f, w - 60.f), 30.f + std::fmod(i * 37.f, h - 60.f) }, 9.f),
            Solid(Rgba { 1.f, 1.f, 1.f, 0.35f }));
    return s;
}

// The machine that pours chocolate: a pot with a spout on each side.
ArtSprite ChocolateMachine()
{
    ArtSprite s { "ChocolateMachine_1", Canvas(kSize, kSize) };
    Canvas& c = s.canvas;
    const Sdf pot = RoundBox({ 64.f, 68.f }, { 46.f, 40.f }, 14.f);
    c.Fill(Moved(pot, { 0.f, 4.f }), Solid(Rgba { 0.f, 0.f, 0.f, 0.35f }), 4.f);
    DrawPlate(c, pot, 28.f, 108.f, Rgba::Hex(0x8F98AD), 3.5f);
    c.Fill(Ellipse({ 64.f, 40.f }, 36.f, 10.f), Solid(Rgba::Hex(0x5B3420)));
    for (P at : { P { 14.f, 68.f }, P { 114.f, 68.f }, P { 64.f, 116.f } })
        c.Fill(Circle(at, 9.f), Solid(Rgba::Hex(0x6B4026)));
    return s;
}

// The drip a new chocolate grows out of, pointing from its source.
ArtSprite ChocolateDrip()
{
    ArtSprite s { "Chocolate_manyan", Canvas(kSize, kSize) };
    s.canvas.Fill(
        SmoothUnion(RoundBox({ 64.f, 20.f }, { 40.f, 14.f }, 10.f), Circle({ 64.f, 52.f }, 16.f), 14.f),
        Solid(Rgba::Hex(0x6B4026, 0.9f)));
    return s;
}

// A carrot `length` squares long: leaves on its own square, the root pointing down the others
// (the board turns it toward its direction); the pivot is the centre of its own square.
ArtSprite Carrot(int length)
{
    const float h = kSize * length;
    ArtSprite s { "Carrot_" + std::to_string(length), Canvas(kSize, static_cast<int>(h)) };
    s.pivotY = 1.f - 0.5f / length;
    Canvas& c = s.canvas;
    const Sdf root = Offset(Polygon({ { 34.f, 52.f }, { 94.f, 52.f }, { 64.f, h - 10.f } }), 8.f);
    c.Fill(Moved(root, { 0.f, 4.f }), Solid(Rgba { 0.f, 0.f, 0.f, 0.3f }), 4.f);
    c.Fill(Offset(root, 3.f), Solid(Rgba::Hex(0xA34A12)));
    c.Fill(root, Linear({ 30.f, 0.f }, { 98.f, 0.f }, Rgba::Hex(0xFFA43D), Rgba::Hex(0xE96A14)));
    for (float y = 80.f; y < h - 30.f; y += 34.f)
        c.Fill(Segment({ 50.f, y }, { 70.f, y + 4.f }, 2.f), Solid(Rgba::Hex(0xB85A1A)));
    for (float dx : { -18.f, 0.f, 18.f })
        c.Fill(Ellipse({ 64.f + dx, 30.f }, 8.f, 22.f), Solid(Rgba::Hex(0x4FAE3A)));
    return s;
}

// The bread machine: an oven ("_1") and the two loaves that show its charge ("_4", "_5").
ArtSprite BreadOven()
{
    ArtSprite s { "BreadMachine_1", Canvas(kSize, kSize) };
    Canvas& c = s.canvas;
    const Sdf oven = RoundBox({ 64.f, 66.f }, { 52.f, 48.f }, 12.f);
    c.Fill(Moved(oven, { 0.f, 4.f }), Solid(Rgba { 0.f, 0.f, 0.f, 0.35f }), 4.f);
    DrawPlate(c, oven, 18.f, 114.f, Rgba::Hex(0xD8503E), 3.5f);
    c.Fill(RoundBox({ 64.f, 76.f }, { 34.f, 22.f }, 8.f), Solid(Rgba::Hex(0x3A1E16)));
    c.Fill(RoundBox({ 64.f, 76.f }, { 28.f, 16.f }, 6.f), Solid(Rgba::Hex(0xF2A23A, 0.8f)));
    for (float x : { 40.f, 64.f, 88.f })
        c.Fill(Circle({ x, 34.f }, 6.f), Solid(Rgba::Hex(0xF4E3C1)));
    return s;
}

ArtSprite Loaf(const std::string& name, float x)
{
    ArtSprite s { name, Canvas(kSize, kSize) };
    const Sdf loaf = Ellipse({ x, 20.f }, 20.f, 12.f);
    s.canvas.Fill(Offset(loaf, 2.5f), Solid(Rgba::Hex(0x7A4316)));
    s.canvas.Fill(loaf, Linear({ 0.f, 8.f }, { 0.f, 32.f }, Rgba::Hex(0xF5C26B), Rgba::Hex(0xC8782C)));
    return s;
}

ArtSprite Sheen(const std::string& name, float alpha)
{
    ArtSprite s { name, Canvas(kSize, kSize) };
    s.canvas.Fill(Ellipse({ 46.f, 40.f }, 22.f, 10.f), Solid(Rgba { 1.f, 1.f, 1.f, alpha }));
    return s;
}

// The firework's colours, by piece colour number 1 to 6.
constexpr std::array<unsigned, 6> kFireWorkColours { 0xE8443A, 0x3F7FE6, 0xF2C230, 0xA45BE0, 0x4CB848,
    0xF08A2E };

// The back of the firework's crate, behind its rockets.
ArtSprite FireWorkBack()
{
    ArtSprite s { "FireWork_box02", Canvas(kSize, kSize) };
    const Sdf box = RoundBox({ 64.f, 84.f }, { 54.f, 36.f }, 10.f);
    s.canvas.Fill(Moved(box, { 0.f, 4.f }), Solid(Rgba { 0.f, 0.f, 0.f, 0.35f }), 4.f);
    DrawPlate(s.canvas, box, 48.f, 120.f, Rgba::Hex(0x6E3F22), 3.5f);
    return s;
}

// One rocket of the crate, `slot` 0 to 3 from the left, standing in the crate.
ArtSprite FireWorkRocket(int colour, int slot)
{
    ArtSprite s { "FireWork_" + std::to_string(colour) + "_0" + std::to_string(slot + 1),
        Canvas(kSize, kSize) };
    const float x = 28.f + 24.f * slot;
    const float top = slot % 2 ? 18.f : 26.f;
    const Rgba body = Rgba::Hex(kFireWorkColours[static_cast<std::size_t>(colour - 1)]);
    const Sdf tube = RoundBox({ x, top + 40.f }, { 9.f, 30.f }, 4.f);
    DrawPlate(s.canvas, tube, top + 10.f, top + 70.f, body, 2.5f);
    s.canvas.Fill(
        Offset(Polygon({ { x - 10.f, top + 12.f }, { x + 10.f, top + 12.f }, { x, top - 4.f } }), 1.5f),
        Solid(body.Shade(0.3f)));
    s.canvas.Fill(RoundBox({ x, top + 34.f }, { 9.f, 3.f }, 1.f), Solid(Rgba { 1.f, 1.f, 1.f, 0.7f }));
    return s;
}

// The front panel of the crate, with the dark strip its counter stands on.
ArtSprite FireWorkFront()
{
    ArtSprite s { "FireWork_box01", Canvas(kSize, kSize) };
    const Sdf panel = RoundBox({ 64.f, 98.f }, { 56.f, 24.f }, 10.f);
    DrawPlate(s.canvas, panel, 74.f, 122.f, Rgba::Hex(0xC7813F), 3.5f);
    s.canvas.Fill(RoundBox({ 64.f, 98.f }, { 40.f, 15.f }, 6.f), Solid(Rgba::Hex(0x2A1A10, 0.85f)));
    return s;
}

// A counter digit in seven segments, white on a dark rim, tinted toward its firework's colour.
ArtSprite FireWorkDigit(int colour, int digit)
{
    ArtSprite s { "FireWork_" + std::to_string(colour) + "_N" + std::to_string(digit), Canvas(32, 44) };
    // Segments a (top), b, c (right), d (bottom), e, f (left), g (middle).
    static constexpr std::array<unsigned, 10> kLit { 0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F,
        0x6F };
    const std::array<std::pair<P, P>, 7> segments { {
        { { 9.f, 6.f }, { 23.f, 6.f } },
        { { 25.f, 8.f }, { 25.f, 20.f } },
        { { 25.f, 24.f }, { 25.f, 36.f } },
        { { 9.f, 38.f }, { 23.f, 38.f } },
        { { 7.f, 24.f }, { 7.f, 36.f } },
        { { 7.f, 8.f }, { 7.f, 20.f } },
        { { 9.f, 22.f }, { 23.f, 22.f } },
    } };
    const Rgba tint = Rgba::Hex(kFireWorkColours[static_cast<std::size_t>(colour - 1)]).Shade(0.6f);
    for (std::size_t i = 0; i < segments.size(); ++i)
        if (kLit[static_cast<std::size_t>(digit)] & (1u << i)) {
            const Sdf bar = Segment(segments[i].first, segments[i].second, 2.8f);
            s.canvas.Fill(Offset(bar, 1.8f), Solid(Rgba::Hex(0x1A0E08)));
            s.canvas.Fill(bar, Solid(tint));
        }
    return s;
}

// The goal's picture: a red crate whole.
ArtSprite FireWorkIcon()
{
    ArtSprite s { "FireWork", Canvas(kSize, kSize) };
    for (const ArtSprite& layer : { FireWorkBack(), FireWorkRocket(1, 0), FireWorkRocket(1, 1),
             FireWorkRocket(1, 2), FireWorkRocket(1, 3), FireWorkFront() })
        s.canvas.Draw(layer.canvas, 0, 0);
    return s;
}

ArtSprite Spark(const std::string& name, Rgba colour)
{
    ArtSprite s { name, Canvas(32, 32) };
    DrawSparkle(s.canvas, { 16.f, 16.f }, 14.f, colour);
    return s;
}

// The magic hat in layers: shadow ("_3"), crown ("_4"), band ("_2"), brim ("_1") and the lamp
// that lights per charge ("_6").
std::vector<ArtSprite> MagicHat()
{
    std::vector<ArtSprite> out;
    ArtSprite shadow { "MagicHat_3", Canvas(kSize, kSize) };
    shadow.canvas.Fill(Ellipse({ 64.f, 112.f }, 50.f, 10.f), Solid(Rgba { 0.f, 0.f, 0.f, 0.35f }), 5.f);
    out.push_back(std::move(shadow));
    ArtSprite crown { "MagicHat_4", Canvas(kSize, kSize) };
    const Sdf top = SmoothUnion(
        RoundBox({ 64.f, 60.f }, { 30.f, 40.f }, 10.f), Ellipse({ 64.f, 22.f }, 30.f, 8.f), 6.f);
    DrawPlate(crown.canvas, top, 14.f, 100.f, Rgba::Hex(0x3A2F6B), 3.5f);
    out.push_back(std::move(crown));
    ArtSprite band { "MagicHat_2", Canvas(kSize, kSize) };
    band.canvas.Fill(RoundBox({ 64.f, 82.f }, { 31.f, 8.f }, 2.f), Solid(Rgba::Hex(0xD8405A)));
    band.canvas.Fill(Circle({ 64.f, 82.f }, 6.f), Solid(Rgba::Hex(0xF6D56B)));
    out.push_back(std::move(band));
    ArtSprite brim { "MagicHat_1", Canvas(kSize, kSize) };
    const Sdf rim = Ellipse({ 64.f, 98.f }, 56.f, 12.f);
    DrawPlate(brim.canvas, rim, 86.f, 110.f, Rgba::Hex(0x2C2452), 3.f);
    out.push_back(std::move(brim));
    out.push_back(Spark("MagicHat_6", Rgba::Hex(0xFFE680)));
    ArtSprite icon { "MagicHat", Canvas(kSize, kSize) };
    for (std::size_t i = 0; i < 4; ++i)
        icon.canvas.Draw(out[i].canvas, 0, 0);
    out.push_back(std::move(icon));
    return out;
}

// The bubble machine: a round blower ("_body") and one life ring bead at the top of its square
// ("_ring"), which the machine turns into place for each ring.
std::vector<ArtSprite> BubbleMachine()
{
    std::vector<ArtSprite> out;
    ArtSprite body { "BubbleMachine_body", Canvas(kSize, kSize) };
    const Sdf drum = Circle({ 64.f, 64.f }, 44.f);
    body.canvas.Fill(Moved(drum, { 0.f, 4.f }), Solid(Rgba { 0.f, 0.f, 0.f, 0.35f }), 4.f);
    DrawPlate(body.canvas, drum, 20.f, 108.f, Rgba::Hex(0x4BA6C9), 3.5f);
    body.canvas.Fill(Circle({ 64.f, 64.f }, 22.f), Solid(Rgba::Hex(0x1F4F66)));
    body.canvas.Fill(Stroke(Circle({ 64.f, 64.f }, 15.f), 3.f), Solid(Rgba::Hex(0xBFE6FF, 0.8f)));
    out.push_back(std::move(body));
    ArtSprite ring { "BubbleMachine_ring", Canvas(kSize, kSize) };
    const Sdf bead = Circle({ 64.f, 14.f }, 11.f);
    ring.canvas.Fill(
        bead, Radial({ 64.f, 14.f }, 11.f, Rgba::Hex(0xE9F7FF, 0.5f), Rgba::Hex(0x6FC3F0, 0.95f)));
    ring.canvas.Fill(Stroke(bead, 2.f), Solid(Rgba::Hex(0x1F4F66)));
    out.push_back(std::move(ring));
    ArtSprite icon { "BubbleMachine", Canvas(kSize, kSize) };
    icon.canvas.Draw(out[0].canvas, 0, 0);
    icon.canvas.Draw(out[1].canvas, 0, 0);
    out.push_back(std::move(icon));
    return out;
}

// The magic hat's icon for an airplane target: a paper plane flying up to the right.
ArtSprite ObliquePlane()
{
    ArtSprite s { "boost_marmalade_oblique", Canvas(kSize, kSize) };
    const P c { 64.f, 64.f };
    const Sdf wing
        = Turned(Polygon({ { 20.f, 70.f }, { 110.f, 64.f }, { 20.f, 58.f }, { 40.f, 64.f } }), c, -45.f);
    const Sdf tail = Turned(Polygon({ { 30.f, 64.f }, { 110.f, 64.f }, { 46.f, 92.f } }), c, -45.f);
    s.canvas.Fill(Moved(Union(wing, tail), { 0.f, 4.f }), Solid(Rgba { 0.f, 0.f, 0.f, 0.3f }), 4.f);
    DrawPlate(s.canvas, tail, 30.f, 110.f, Rgba::Hex(0xE0752E), 3.f);
    DrawPlate(s.canvas, wing, 20.f, 100.f, Rgba::Hex(0xFFB04A), 3.f);
    return s;
}

} // namespace

std::vector<ArtSprite> BlockerSprites()
{
    std::vector<ArtSprite> out;
    for (int floor = 1; floor <= 3; ++floor) {
        out.push_back(Crate("Box_" + std::to_string(floor), floor,
            floor == 1       ? Rgba::Hex(0xD9A05B)
                : floor == 2 ? Rgba::Hex(0xB97C3E)
                             : Rgba::Hex(0x93602F),
            false));
        out.push_back(Crate("Stone_" + std::to_string(floor), floor,
            floor == 1       ? Rgba::Hex(0xB8B4AE)
                : floor == 2 ? Rgba::Hex(0x928D87)
                             : Rgba::Hex(0x6E6A66),
            true));
        out.push_back(IceLayer(floor));
    }
    for (int floor = 1; floor <= 3; ++floor)
        out.push_back(Cookie(floor));
    out.push_back(Pizza());
    for (auto [cols, rows] :
        { std::pair { 1, 1 }, std::pair { 2, 1 }, std::pair { 1, 2 }, std::pair { 2, 2 } })
        out.push_back(CottonCandy(cols, rows));
    // The goal's picture.
    ArtSprite candyIcon = CottonCandy(1, 1);
    candyIcon.name = "CottonCandy";
    out.push_back(std::move(candyIcon));
    out.push_back(Chain(1));
    out.push_back(Chain(2));
    out.push_back(Bubble());
    out.push_back(Cola());
    out.push_back(Sheen("Jelly_1", 0.25f));
    out.push_back(Sheen("Jelly_2", 0.5f));
    const JoinedStyle ice { Rgba::Hex(0xCFEFFF, 0.35f), Rgba::Hex(0xF2FBFF, 0.95f), 5.f, 4.f };
    const JoinedStyle jelly { Rgba::Hex(0xF06BB4, 0.55f), Rgba::Hex(0xB8307A), 4.f, 4.f };
    const JoinedStyle grass { Rgba::Hex(0x6BCB52, 0.7f), Rgba::Hex(0x2F7D2A), 3.f, 5.f };
    AddJoined(out, "Ice_", ice);
    AddJoined(out, "Jelly_floor_", jelly);
    AddJoined(out, "Grass_floor_", grass);
    const JoinedStyle chocolate { Rgba::Hex(0x6B4026), Rgba::Hex(0x3B2114), 3.f, 5.f };
    AddJoined(out, "Chocolate_", chocolate);
    out.push_back(JoinedIcon("Chocolate", chocolate));
    out.push_back(ChocolateMachine());
    out.push_back(BreadOven());
    out.push_back(Loaf("BreadMachine_4", 40.f));
    out.push_back(Loaf("BreadMachine_5", 88.f));
    for (int length = 1; length <= 6; ++length)
        out.push_back(Carrot(length));
    out.push_back(ChocolateDrip());
    out.push_back(JoinedIcon("Jelly", jelly));
    out.push_back(JoinedIcon("Grass", grass));
    out.push_back(FireWorkBack());
    out.push_back(FireWorkFront());
    out.push_back(FireWorkIcon());
    out.push_back(Spark("FireWork_spark", Rgba::Hex(0xFFF2A0)));
    for (int colour = 1; colour <= 6; ++colour) {
        for (int slot = 0; slot < 4; ++slot)
            out.push_back(FireWorkRocket(colour, slot));
        for (int digit = 0; digit <= 9; ++digit)
            out.push_back(FireWorkDigit(colour, digit));
    }
    out.push_back(ObliquePlane());
    for (std::vector<ArtSprite> part : { MagicHat(), BubbleMachine() })
        for (ArtSprite& sprite : part)
            out.push_back(std::move(sprite));
    return out;
}

} // namespace ArtGen
