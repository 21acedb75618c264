// The tutorial overlay: the dim layer, the lit-square frames by shape, the circle and panel
// spotlights, the dialog board and the pointing hand.
#include "tools/artgen/ArtSprite.hpp"
#include "tools/artgen/Style.hpp"

namespace ArtGen {
namespace {

const Rgba kGlow = Rgba::Hex(0xFFF3B0);
const Rgba kInk = Rgba::Hex(0x23204A);
constexpr float kSquare = 128.f;
constexpr float kEdge = 10.f; // the frame's width
constexpr float kInset = 8.f;

// A lit square: a soft light over the square and a glowing frame on the sides named; the open
// sides meet the next lit square of the group.
ArtSprite LitSquare(const char* name, bool top, bool left, bool right, bool bottom)
{
    ArtSprite s { name, Canvas(int(kSquare), int(kSquare)) };
    s.canvas.Fill([](float, float) { return -1.f; }, Solid(kGlow.WithAlpha(0.16f)));
    const float lo = kInset;
    const float hi = kSquare - kInset;
    auto bar = [&](P a, P b) { s.canvas.Fill(Segment(a, b, kEdge / 2.f), Solid(kGlow), 2.f); };
    // Image rows run down: y = lo is the top edge.
    if (top)
        bar({ left ? lo : 0.f, lo }, { right ? hi : kSquare, lo });
    if (bottom)
        bar({ left ? lo : 0.f, hi }, { right ? hi : kSquare, hi });
    if (left)
        bar({ lo, top ? lo : 0.f }, { lo, bottom ? hi : kSquare });
    if (right)
        bar({ hi, top ? lo : 0.f }, { hi, bottom ? hi : kSquare });
    return s;
}

ArtSprite Ring(const char* name, int size)
{
    ArtSprite s { name, Canvas(size, size) };
    const float c = size / 2.f;
    s.canvas.Fill(
        Circle({ c, c }, c - 14.f), Radial({ c, c }, c - 14.f, kGlow.WithAlpha(0.f), kGlow.WithAlpha(0.22f)));
    s.canvas.Fill(Stroke(Circle({ c, c }, c - 14.f), 5.f), Solid(kGlow), 3.f);
    return s;
}

ArtSprite Panel()
{
    ArtSprite s { "Panel", Canvas(120, 120) };
    s.border = { 44.f, 44.f, 44.f, 44.f };
    s.canvas.Fill(RoundBox({ 60.f, 60.f }, { 52.f, 52.f }, 30.f), Solid(kGlow.WithAlpha(0.16f)));
    s.canvas.Fill(Stroke(RoundBox({ 60.f, 60.f }, { 52.f, 52.f }, 30.f), 5.f), Solid(kGlow), 3.f);
    return s;
}

ArtSprite Board()
{
    ArtSprite s { "Board", Canvas(140, 140) };
    s.border = { 56.f, 56.f, 56.f, 56.f };
    s.canvas.Fill(RoundBox({ 70.f, 72.f }, { 62.f, 62.f }, 40.f), Solid(kInk.WithAlpha(0.35f)), 6.f);
    s.canvas.Fill(RoundBox({ 70.f, 68.f }, { 62.f, 62.f }, 40.f), Solid(kInk));
    s.canvas.Fill(RoundBox({ 70.f, 68.f }, { 56.f, 56.f }, 34.f),
        Linear({ 0.f, 10.f }, { 0.f, 130.f }, Rgba::Hex(0xFFFFFF), Rgba::Hex(0xFFF1D6)));
    return s;
}

// A hand pointing up, its fingertip at the pivot.
ArtSprite Hand()
{
    ArtSprite s { "Hand", Canvas(180, 180) };
    Sdf finger = Segment({ 58.f, 26.f }, { 58.f, 92.f }, 17.f);
    Sdf fist = RoundBox({ 92.f, 122.f }, { 50.f, 40.f }, 24.f);
    Sdf knuckles = Union(
        Union(Circle({ 96.f, 86.f }, 16.f), Circle({ 124.f, 92.f }, 15.f)), Circle({ 140.f, 108.f }, 13.f));
    Sdf thumb = Segment({ 44.f, 118.f }, { 70.f, 140.f }, 15.f);
    Sdf hand = SmoothUnion(SmoothUnion(SmoothUnion(finger, fist, 8.f), knuckles, 6.f), thumb, 6.f);
    Sdf cuff = RoundBox({ 100.f, 164.f }, { 42.f, 12.f }, 6.f);
    s.canvas.Fill(Offset(Union(hand, cuff), 5.f), Solid(kInk));
    s.canvas.Fill(hand, Linear({ 0.f, 20.f }, { 0.f, 160.f }, Rgba::Hex(0xFFFFFF), Rgba::Hex(0xFFE2C8)));
    s.canvas.Fill(cuff, Solid(Rgba::Hex(0x46A8FF)));
    s.pivotX = 58.f / 180.f;
    s.pivotY = 1.f - 14.f / 180.f;
    return s;
}

} // namespace

std::vector<ArtSprite> GuideSprites()
{
    std::vector<ArtSprite> s;
    ArtSprite dim { "Dim", Canvas(8, 8) };
    dim.canvas.Fill([](float, float) { return -1.f; }, Solid(Rgba::Hex(0x0A0820)));
    s.push_back(std::move(dim));
    s.push_back(LitSquare("SqureAll", true, true, true, true));
    s.push_back(LitSquare("SqureTop", true, true, true, false));
    s.push_back(LitSquare("SqureTopLeft", true, true, false, false));
    s.push_back(LitSquare("SqureNone", false, false, false, false));
    s.push_back(Ring("Circle", 300));
    s.push_back(Panel());
    s.push_back(Board());
    s.push_back(Hand());
    return s;
}

} // namespace ArtGen
