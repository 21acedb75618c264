// Board pictures: the two square tiles (checkerboard: "item_spot_02" where column and row are both
// even or both odd), the outline pieces and the edge walls.
#include "tools/artgen/ArtSprite.hpp"
#include "tools/artgen/Style.hpp"

namespace ArtGen {
namespace {

constexpr int kTile = 128;
// Outline pieces are one square in size and centred on the square corner they are named after;
// the band runs on the empty side of the board's edge (inside a hole for the inside pieces).
constexpr int kCorner = 128;
constexpr float kMid = kCorner * 0.5f;
constexpr float kBand = 14.f;
constexpr float kRound = 10.f;

ArtSprite Tile(const char* name, Rgba top, Rgba bottom)
{
    ArtSprite s { name, Canvas(kTile, kTile) };
    s.canvas.Fill([](float, float) { return -1.f; }, Linear({ 0.f, 0.f }, { 0.f, 128.f }, top, bottom));
    // A faint inner bevel marks each square without breaking the board into islands.
    s.canvas.Fill(
        Stroke(RoundBox({ 64.f, 64.f }, { 62.f, 62.f }, 10.f), 2.f), Solid(Rgba { 1.f, 1.f, 1.f, 0.22f }));
    return s;
}

// An outline piece drawn from its band (negative inside the band).
ArtSprite Outline(std::string name, Sdf band)
{
    ArtSprite s { std::move(name), Canvas(kCorner, kCorner) };
    Canvas& c = s.canvas;
    c.Fill(Moved(band, { 0.f, 3.f }), Solid(Rgba { 0.05f, 0.05f, 0.2f, 0.3f }), 5.f);
    c.Fill(Offset(band, 2.5f), Solid(Rgba::Hex(0x2E3270)));
    c.Fill(band, Solid(Rgba::Hex(0xFFF3D2)));
    return s;
}

// Signed distance (negative inside) of the quarter plane beyond the corner point in direction
// (dx, dy) (canvas y down), shifted in by `inset` and rounded by `radius`.
Sdf QuarterPlane(float dx, float dy, float inset = 0.f, float radius = 0.f)
{
    return [=](float x, float y) {
        float u = radius + inset - (x - kMid) * dx, v = radius + inset - (y - kMid) * dy;
        float ou = std::max(u, 0.f), ov = std::max(v, 0.f);
        return std::sqrt(ou * ou + ov * ov) + std::min(std::max(u, v), 0.f) - radius;
    };
}

// The band within kBand of the board, on the side away from it; `board` is negative on the board.
Sdf BandOutside(Sdf board)
{
    return [=](float x, float y) { return std::fabs(board(x, y) - kBand * 0.5f) - kBand * 0.5f; };
}

std::vector<ArtSprite> OutlinePieces()
{
    std::vector<ArtSprite> out;
    struct Corner {
        const char* name;
        float dx, dy; // from the corner point into the square the piece belongs to (canvas y down)
    };
    const Corner corners[] = { { "topleft", 1.f, 1.f }, { "topright", -1.f, 1.f },
        { "bottomleft", 1.f, -1.f }, { "bottomright", -1.f, -1.f } };
    for (const Corner& k : corners) {
        // Outside: the square is the only board there; the band wraps round its corner.
        out.push_back(
            Outline(std::string("square_outside_") + k.name, BandOutside(QuarterPlane(k.dx, k.dy))));
        // Inside: the square is a hole between two board squares; the band lines the hole's corner.
        Sdf hole = QuarterPlane(k.dx, k.dy);
        Sdf core = QuarterPlane(k.dx, k.dy, kBand, kRound);
        out.push_back(Outline(std::string("square_inside_") + k.name,
            Intersect(hole, [=](float x, float y) { return -core(x, y); })));
    }
    // Straight pieces: the board on one side of a line through the corner point.
    auto below = [](float, float y) { return kMid - y; };
    auto above = [](float, float y) { return y - kMid; };
    auto rightOf = [](float x, float) { return kMid - x; };
    auto leftOf = [](float x, float) { return x - kMid; };
    for (const char* n : { "square_outside_top1", "square_outside_top2" })
        out.push_back(Outline(n, BandOutside(below)));
    for (const char* n : { "square_outside_bottom1", "square_outside_bottom2" })
        out.push_back(Outline(n, BandOutside(above)));
    for (const char* n : { "square_outside_left1", "square_outside_left2" })
        out.push_back(Outline(n, BandOutside(rightOf)));
    for (const char* n : { "square_outside_right1", "square_outside_right2" })
        out.push_back(Outline(n, BandOutside(leftOf)));
    return out;
}

// The walls stand upright, as on a square's left or right side; the board turns them a quarter for
// the top and bottom sides. They are drawn lying (x along the wall) onto an upright canvas.
struct Upright {
    Canvas& canvas;
    template <class S, class P> void Fill(S sdf, P paint, float softness = 1.f)
    {
        canvas.Fill([=](float x, float y) { return sdf(y, x); },
            [=](float x, float y) { return paint(y, x); }, softness);
    }
    // DrawPlate across the lying wall.
    void Plate(const Sdf& shape, float top, float bottom, Rgba base, float outline)
    {
        Fill(Offset(shape, outline), Solid(base.Shade(-0.55f)));
        Fill(shape, Linear({ 0.f, top }, { 0.f, bottom }, base.Shade(0.22f), base.Shade(-0.18f)));
    }
};

// A wooden plank along a square's side; higher floors add nails, then iron bands.
ArtSprite Plank(int floor)
{
    ArtSprite s { "wall_plank_" + std::to_string(floor), Canvas(30, 128) };
    Upright c { s.canvas };
    Sdf board = RoundBox({ 64.f, 15.f }, { 61.f, 11.f }, 5.f);
    Rgba wood = floor == 1 ? Rgba::Hex(0xE2AC6E) : floor == 2 ? Rgba::Hex(0xC98B4E) : Rgba::Hex(0xA86B38);
    c.Fill(Moved(board, { 0.f, 2.f }), Solid(Rgba { 0.f, 0.f, 0.f, 0.35f }), 3.f);
    c.Plate(board, 4.f, 26.f, wood, 2.5f);
    for (float gy : { 10.f, 15.5f, 21.f })
        c.Fill(Intersect(Segment({ 10.f, gy }, { 118.f, gy + (gy < 15.f ? 1.f : -1.f) }, 0.7f), board),
            Solid(wood.Shade(-0.35f).WithAlpha(0.6f)));
    if (floor >= 2)
        for (float nx : { 16.f, 112.f }) {
            c.Fill(Circle({ nx, 15.f }, 3.6f), Solid(Rgba::Hex(0x3A3A48)));
            c.Fill(Circle({ nx - 0.8f, 14.2f }, 2.f), Solid(Rgba::Hex(0xC8CCD8)));
        }
    if (floor >= 3)
        for (float bx : { 40.f, 88.f }) {
            Sdf band = Intersect(RoundBox({ bx, 15.f }, { 5.f, 14.f }, 1.5f), Offset(board, 2.f));
            c.Fill(Offset(band, 1.5f), Solid(Rgba::Hex(0x2A2C38)));
            c.Fill(
                band, Linear({ bx - 5.f, 0.f }, { bx + 5.f, 0.f }, Rgba::Hex(0xD5D9E6), Rgba::Hex(0x7B8194)));
            c.Fill(Circle({ bx, 9.f }, 1.6f), Solid(Rgba::Hex(0x3A3A48)));
            c.Fill(Circle({ bx, 21.f }, 1.6f), Solid(Rgba::Hex(0x3A3A48)));
        }
    return s;
}

ArtSprite Rope()
{
    ArtSprite s { "wall_rope", Canvas(22, 128) };
    Upright c { s.canvas };
    Sdf rope = Segment({ 8.f, 11.f }, { 120.f, 11.f }, 7.f);
    c.Fill(Moved(rope, { 0.f, 2.f }), Solid(Rgba { 0.f, 0.f, 0.f, 0.35f }), 3.f);
    c.Plate(rope, 4.f, 18.f, Rgba::Hex(0xE9C788), 2.f);
    // Twisted strands: diagonal grooves.
    c.Fill(Intersect(rope,
               [](float x, float y) {
                   float t = std::fmod(x + y * 0.9f + 200.f, 10.f);
                   return std::fabs(t - 5.f) - 1.2f;
               }),
        Solid(Rgba::Hex(0x9C7434, 0.75f)));
    c.Fill(Intersect(rope, Ellipse({ 64.f, 8.f }, 56.f, 2.f)), Solid(Rgba { 1.f, 1.f, 1.f, 0.35f }), 1.5f);
    return s;
}

} // namespace

std::vector<ArtSprite> BoardSprites()
{
    std::vector<ArtSprite> sprites;
    sprites.push_back(Tile("item_spot_02", Rgba::Hex(0xF4F6FF, 0.94f), Rgba::Hex(0xE4EAFB, 0.94f)));
    sprites.push_back(Tile("item_spot_01", Rgba::Hex(0xCCD7F8, 0.94f), Rgba::Hex(0xBAC7F0, 0.94f)));
    for (ArtSprite& s : OutlinePieces())
        sprites.push_back(std::move(s));
    for (int floor = 1; floor <= 3; ++floor)
        sprites.push_back(Plank(floor));
    sprites.push_back(Rope());
    return sprites;
}

} // namespace ArtGen
