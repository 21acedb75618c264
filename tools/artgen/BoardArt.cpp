// Board pictures: the two square tiles, the outline pieces and the edge walls.
#include "tools/artgen/ArtSprite.hpp"
#include "tools/artgen/Style.hpp"

namespace ArtGen {
namespace {

constexpr int kTile = 128;
constexpr int kCorner = 64; // outline pieces: half a square, centred on a square's corner
constexpr float kMid = kCorner * 0.5f;
constexpr float kBand = 10.f;
constexpr float kRound = 12.f;

ArtSprite Tile(const char* name, Rgba top, Rgba bottom)
{
    ArtSprite s{name, Canvas(kTile, kTile)};
    s.canvas.Fill([](float, float) { return -1.f; }, Linear({0.f, 0.f}, {0.f, 128.f}, top, bottom));
    // A faint inner bevel marks each square without breaking the board into islands.
    s.canvas.Fill(Stroke(RoundBox({64.f, 64.f}, {62.f, 62.f}, 10.f), 2.f), Solid(Rgba{1.f, 1.f, 1.f, 0.22f}));
    return s;
}

// An outline piece from the signed distance to the board's edge, positive on the empty side.
ArtSprite Outline(std::string name, std::function<float(float, float)> outside)
{
    ArtSprite s{std::move(name), Canvas(kCorner, kCorner)};
    Canvas& c = s.canvas;
    const float h = kBand * 0.5f;
    // Soft shade cast on the empty side, then the dark rim, then the light band.
    c.Fill([=](float x, float y) { float d = outside(x, y); return std::max(h - d, d - h - 9.f); },
           Solid(Rgba{0.05f, 0.05f, 0.2f, 0.3f}), 4.f);
    c.Fill([=](float x, float y) { return std::fabs(outside(x, y) - 1.5f) - h - 1.5f; }, Solid(Rgba::Hex(0x2E3270)));
    c.Fill([=](float x, float y) { return std::fabs(outside(x, y)) - h + 0.5f; },
           [=](float x, float y) {
               return Rgba::Mix(Rgba::Hex(0xFFFFFF), Rgba::Hex(0xFFE7A8), (outside(x, y) + h) / kBand);
           });
    return s;
}

// Signed distance (negative inside) of the quarter plane beyond the corner point in direction
// (dx, dy), its corner rounded.
std::function<float(float, float)> QuarterPlane(float dx, float dy)
{
    return [=](float x, float y) {
        float u = kRound - (x - kMid) * dx, v = kRound - (y - kMid) * dy;
        float ou = std::max(u, 0.f), ov = std::max(v, 0.f);
        return std::sqrt(ou * ou + ov * ov) + std::min(std::max(u, v), 0.f) - kRound;
    };
}

std::vector<ArtSprite> OutlinePieces()
{
    std::vector<ArtSprite> out;
    struct Corner {
        const char* name;
        float dx, dy; // towards the board (outside pieces) or the hole (inside pieces), y down
    };
    const Corner corners[] = {{"topleft", 1.f, 1.f}, {"topright", -1.f, 1.f}, {"bottomleft", 1.f, -1.f},
                              {"bottomright", -1.f, -1.f}};
    for (const Corner& k : corners) {
        auto region = QuarterPlane(k.dx, k.dy);
        out.push_back(Outline(std::string("square_outside_") + k.name, region));
        out.push_back(Outline(std::string("square_inside_") + k.name, [=](float x, float y) { return -region(x, y); }));
    }
    auto top = [](float, float y) { return kMid - y; };
    auto bottom = [](float, float y) { return y - kMid; };
    auto left = [](float x, float) { return kMid - x; };
    auto right = [](float x, float) { return x - kMid; };
    for (const char* n : {"square_outside_top1", "square_outside_top2"})
        out.push_back(Outline(n, top));
    for (const char* n : {"square_outside_bottom1", "square_outside_bottom2"})
        out.push_back(Outline(n, bottom));
    for (const char* n : {"square_outside_left1", "square_outside_left2"})
        out.push_back(Outline(n, left));
    for (const char* n : {"square_outside_right1", "square_outside_right2"})
        out.push_back(Outline(n, right));
    return out;
}

// A wooden plank lying along a square's side; higher floors add nails, then iron bands.
ArtSprite Plank(int floor)
{
    ArtSprite s{"wall_plank_" + std::to_string(floor), Canvas(128, 30)};
    Canvas& c = s.canvas;
    Sdf board = RoundBox({64.f, 15.f}, {61.f, 11.f}, 5.f);
    Rgba wood = floor == 1 ? Rgba::Hex(0xE2AC6E) : floor == 2 ? Rgba::Hex(0xC98B4E) : Rgba::Hex(0xA86B38);
    c.Fill(Moved(board, {0.f, 2.f}), Solid(Rgba{0.f, 0.f, 0.f, 0.35f}), 3.f);
    DrawPlate(c, board, 4.f, 26.f, wood, 2.5f);
    for (float gy : {10.f, 15.5f, 21.f})
        c.Fill(Intersect(Segment({10.f, gy}, {118.f, gy + (gy < 15.f ? 1.f : -1.f)}, 0.7f), board),
               Solid(wood.Shade(-0.35f).WithAlpha(0.6f)));
    if (floor >= 2)
        for (float nx : {16.f, 112.f}) {
            c.Fill(Circle({nx, 15.f}, 3.6f), Solid(Rgba::Hex(0x3A3A48)));
            c.Fill(Circle({nx - 0.8f, 14.2f}, 2.f), Solid(Rgba::Hex(0xC8CCD8)));
        }
    if (floor >= 3)
        for (float bx : {40.f, 88.f}) {
            Sdf band = Intersect(RoundBox({bx, 15.f}, {5.f, 14.f}, 1.5f), Offset(board, 2.f));
            c.Fill(Offset(band, 1.5f), Solid(Rgba::Hex(0x2A2C38)));
            c.Fill(band, Linear({bx - 5.f, 0.f}, {bx + 5.f, 0.f}, Rgba::Hex(0xD5D9E6), Rgba::Hex(0x7B8194)));
            c.Fill(Circle({bx, 9.f}, 1.6f), Solid(Rgba::Hex(0x3A3A48)));
            c.Fill(Circle({bx, 21.f}, 1.6f), Solid(Rgba::Hex(0x3A3A48)));
        }
    return s;
}

ArtSprite Rope()
{
    ArtSprite s{"wall_rope", Canvas(128, 22)};
    Canvas& c = s.canvas;
    Sdf rope = Segment({8.f, 11.f}, {120.f, 11.f}, 7.f);
    c.Fill(Moved(rope, {0.f, 2.f}), Solid(Rgba{0.f, 0.f, 0.f, 0.35f}), 3.f);
    DrawPlate(c, rope, 4.f, 18.f, Rgba::Hex(0xE9C788), 2.f);
    // Twisted strands: diagonal grooves.
    c.Fill(Intersect(rope, [](float x, float y) { float t = std::fmod(x + y * 0.9f + 200.f, 10.f); return std::fabs(t - 5.f) - 1.2f; }),
           Solid(Rgba::Hex(0x9C7434, 0.75f)));
    c.Fill(Intersect(rope, Ellipse({64.f, 8.f}, 56.f, 2.f)), Solid(Rgba{1.f, 1.f, 1.f, 0.35f}), 1.5f);
    return s;
}

} // namespace

std::vector<ArtSprite> BoardSprites()
{
    std::vector<ArtSprite> sprites;
    sprites.push_back(Tile("square_light", Rgba::Hex(0xF4F6FF, 0.94f), Rgba::Hex(0xE4EAFB, 0.94f)));
    sprites.push_back(Tile("square_dark", Rgba::Hex(0xD9E1FA, 0.94f), Rgba::Hex(0xC8D2F2, 0.94f)));
    for (ArtSprite& s : OutlinePieces())
        sprites.push_back(std::move(s));
    for (int floor = 1; floor <= 3; ++floor)
        sprites.push_back(Plank(floor));
    sprites.push_back(Rope());
    return sprites;
}

} // namespace ArtGen
