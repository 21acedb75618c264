// Interface pictures: buttons, panels, bars, stars, glyphs, map nodes.
#include "tools/artgen/ArtSprite.hpp"
#include "tools/artgen/Figures.hpp"
#include "tools/artgen/Style.hpp"

namespace ArtGen {
namespace {

const Rgba kInk = Rgba::Hex(0x23204A);
const Rgba kWhite { 1.f, 1.f, 1.f, 1.f };

ArtSprite Button(const char* name, Rgba face, Rgba lip)
{
    ArtSprite s { name, Canvas(160, 104) };
    s.border = { 48.f, 52.f, 48.f, 40.f };
    Canvas& c = s.canvas;
    Sdf body = RoundBox({ 80.f, 48.f }, { 74.f, 42.f }, 38.f);
    Sdf base = Moved(body, { 0.f, 8.f });
    c.Fill(Moved(base, { 0.f, 3.f }), Solid(Rgba { 0.f, 0.f, 0.1f, 0.35f }), 5.f);
    c.Fill(Offset(Union(body, base), 3.5f), Solid(kInk));
    c.Fill(base, Solid(lip));
    c.Fill(body, Linear({ 0.f, 6.f }, { 0.f, 90.f }, face.Shade(0.3f), face.Shade(-0.08f)));
    // Gloss band across the upper half.
    c.Fill(Intersect(RoundBox({ 80.f, 30.f }, { 64.f, 16.f }, 16.f), Offset(body, -6.f)),
        Linear({ 0.f, 14.f }, { 0.f, 46.f }, Rgba { 1.f, 1.f, 1.f, 0.55f }, Rgba { 1.f, 1.f, 1.f, 0.08f }),
        1.5f);
    return s;
}

ArtSprite Panel()
{
    ArtSprite s { "panel", Canvas(200, 200) };
    s.border = { 64.f, 64.f, 64.f, 64.f };
    Canvas& c = s.canvas;
    Sdf outer = RoundBox({ 100.f, 100.f }, { 92.f, 92.f }, 44.f);
    c.Fill(Moved(outer, { 0.f, 5.f }), Solid(Rgba { 0.f, 0.f, 0.1f, 0.4f }), 6.f);
    c.Fill(Offset(outer, 4.f), Solid(kInk));
    c.Fill(outer, Linear({ 0.f, 8.f }, { 0.f, 192.f }, Rgba::Hex(0x8F7CFF), Rgba::Hex(0x5A44D8)));
    Sdf inner = RoundBox({ 100.f, 104.f }, { 80.f, 78.f }, 34.f);
    c.Fill(Offset(inner, 2.5f), Solid(Rgba::Hex(0x3A2A9A)));
    c.Fill(inner, Linear({ 0.f, 26.f }, { 0.f, 182.f }, Rgba::Hex(0xFFF8EC), Rgba::Hex(0xF2E4CC)));
    return s;
}

ArtSprite Inset()
{
    ArtSprite s { "panel_inset", Canvas(120, 120) };
    s.border = { 36.f, 36.f, 36.f, 36.f };
    Canvas& c = s.canvas;
    Sdf box = RoundBox({ 60.f, 60.f }, { 56.f, 56.f }, 26.f);
    c.Fill(box, Solid(Rgba::Hex(0xE0CCAA)));
    c.Fill(Subtract(box, Moved(box, { 0.f, 4.f })), Solid(Rgba::Hex(0xB89A70)));
    return s;
}

ArtSprite Header()
{
    ArtSprite s { "panel_header", Canvas(240, 100) };
    s.border = { 60.f, 40.f, 60.f, 40.f };
    Canvas& c = s.canvas;
    Sdf ribbon = RoundBox({ 120.f, 48.f }, { 112.f, 34.f }, 30.f);
    c.Fill(Moved(ribbon, { 0.f, 6.f }), Solid(Rgba { 0.f, 0.f, 0.1f, 0.35f }), 5.f);
    c.Fill(Offset(ribbon, 3.5f), Solid(kInk));
    c.Fill(Moved(ribbon, { 0.f, 6.f }), Solid(Rgba::Hex(0xB0182E)));
    c.Fill(ribbon, Linear({ 0.f, 14.f }, { 0.f, 82.f }, Rgba::Hex(0xFF7A7A), Rgba::Hex(0xE0283E)));
    c.Fill(Intersect(RoundBox({ 120.f, 30.f }, { 100.f, 10.f }, 10.f), ribbon),
        Solid(Rgba { 1.f, 1.f, 1.f, 0.35f }), 1.5f);
    return s;
}

ArtSprite Bar(const char* name, bool fill)
{
    ArtSprite s { name, Canvas(120, 44) };
    s.border = { 22.f, 22.f, 22.f, 22.f };
    Canvas& c = s.canvas;
    Sdf bar = RoundBox({ 60.f, 22.f }, { 57.f, 19.f }, 19.f);
    if (fill) {
        c.Fill(
            Offset(bar, -1.f), Linear({ 0.f, 4.f }, { 0.f, 40.f }, Rgba::Hex(0xB8F56A), Rgba::Hex(0x32B83E)));
        c.Fill(Intersect(RoundBox({ 60.f, 14.f }, { 48.f, 5.f }, 5.f), bar),
            Solid(Rgba { 1.f, 1.f, 1.f, 0.55f }), 1.5f);
    } else {
        c.Fill(Offset(bar, 3.f), Solid(kInk));
        c.Fill(bar, Linear({ 0.f, 4.f }, { 0.f, 40.f }, Rgba::Hex(0x2A2660), Rgba::Hex(0x46409A)));
    }
    return s;
}

ArtSprite Star(const char* name, bool full)
{
    ArtSprite s { name, Canvas(128, 128) };
    if (full) {
        GemStyle style;
        style.deep = Rgba::Hex(0xF07A00);
        DrawGem(s.canvas, StarShape({ 64.f, 68.f }, 58.f), { 64.f, 64.f }, 110.f, Rgba::Hex(0xFFE040), style);
    } else {
        Sdf star = StarShape({ 64.f, 68.f }, 58.f);
        s.canvas.Fill(Offset(star, 3.5f), Solid(kInk.WithAlpha(0.8f)));
        s.canvas.Fill(star, Solid(Rgba::Hex(0x5C5890)));
        s.canvas.Fill(Offset(star, -8.f), Solid(Rgba::Hex(0x433F78)));
    }
    return s;
}

// A white glyph on a soft dark outline, so it reads on any button and can be tinted.
ArtSprite Glyph(const char* name, Sdf shape)
{
    ArtSprite s { name, Canvas(96, 96) };
    s.canvas.Fill(Moved(shape, { 0.f, 3.f }), Solid(Rgba { 0.f, 0.f, 0.1f, 0.35f }), 4.f);
    s.canvas.Fill(Offset(shape, 3.f), Solid(kInk.WithAlpha(0.85f)));
    s.canvas.Fill(shape, Solid(kWhite));
    return s;
}

Sdf Gear()
{
    Sdf teeth = [](float x, float y) {
        float a = std::atan2(y - 48.f, x - 48.f);
        float r = (P { x, y } - P { 48.f, 48.f }).Length();
        float tooth = std::cos(a * 8.f) > 0.2f ? 36.f : 29.f;
        return r - tooth;
    };
    return Subtract(
        Intersect(Offset(teeth, 0.f), Circle({ 48.f, 48.f }, 36.f)), Circle({ 48.f, 48.f }, 11.f));
}

ArtSprite Node(const char* name, Rgba colour, bool locked)
{
    ArtSprite s { name, Canvas(128, 128) };
    GemStyle style;
    style.deep = colour.Shade(-0.45f);
    style.sparkle = !locked;
    DrawGem(s.canvas, Circle({ 64.f, 62.f }, 50.f), { 64.f, 62.f }, 100.f, colour, style);
    s.canvas.Fill(Stroke(Circle({ 64.f, 62.f }, 42.f), 3.f), Solid(Rgba { 1.f, 1.f, 1.f, 0.45f }));
    if (locked) {
        Sdf shackle
            = Intersect(Stroke(Circle({ 64.f, 52.f }, 13.f), 6.f), [](float, float y) { return y - 56.f; });
        Sdf body = RoundBox({ 64.f, 70.f }, { 19.f, 15.f }, 4.f);
        s.canvas.Fill(Offset(Union(shackle, body), 2.5f), Solid(kInk));
        s.canvas.Fill(shackle, Solid(Rgba::Hex(0xD8DCE8)));
        s.canvas.Fill(body, Linear({ 0.f, 55.f }, { 0.f, 85.f }, Rgba::Hex(0xFFE070), Rgba::Hex(0xE09A10)));
    }
    return s;
}

} // namespace

std::vector<ArtSprite> InterfaceSprites()
{
    std::vector<ArtSprite> s;
    s.push_back(Button("button_green", Rgba::Hex(0x4ED85A), Rgba::Hex(0x1E8A34)));
    s.push_back(Button("button_blue", Rgba::Hex(0x46A8FF), Rgba::Hex(0x1E5CC0)));
    s.push_back(Button("button_orange", Rgba::Hex(0xFFB23A), Rgba::Hex(0xC8620A)));
    s.push_back(Button("button_red", Rgba::Hex(0xFF5A6A), Rgba::Hex(0xB0182E)));
    s.push_back(Button("button_grey", Rgba::Hex(0xB8BCCB), Rgba::Hex(0x6E7388)));
    s.push_back(Panel());
    s.push_back(Inset());
    s.push_back(Header());
    s.push_back(Bar("bar_bg", false));
    s.push_back(Bar("bar_fill", true));
    s.push_back(Star("star_full", true));
    s.push_back(Star("star_empty", false));
    s.push_back(Glyph("icon_close",
        Union(Segment({ 28.f, 28.f }, { 68.f, 68.f }, 8.f), Segment({ 68.f, 28.f }, { 28.f, 68.f }, 8.f))));
    s.push_back(Glyph("icon_settings", Gear()));
    s.push_back(Glyph("icon_pause",
        Union(RoundBox({ 36.f, 48.f }, { 8.f, 26.f }, 4.f), RoundBox({ 60.f, 48.f }, { 8.f, 26.f }, 4.f))));
    s.push_back(Glyph("icon_play", Offset(Polygon({ { 34.f, 22.f }, { 74.f, 48.f }, { 34.f, 74.f } }), 4.f)));
    s.push_back(Glyph("icon_back",
        Union(Segment({ 30.f, 48.f }, { 72.f, 48.f }, 7.f),
            Offset(Polygon({ { 16.f, 48.f }, { 44.f, 22.f }, { 44.f, 74.f } }), 3.f))));
    s.push_back(Glyph("icon_plus",
        Union(RoundBox({ 48.f, 48.f }, { 30.f, 8.f }, 4.f), RoundBox({ 48.f, 48.f }, { 8.f, 30.f }, 4.f))));
    s.push_back(Glyph("icon_check",
        Union(Segment({ 24.f, 50.f }, { 40.f, 68.f }, 7.f), Segment({ 40.f, 68.f }, { 72.f, 28.f }, 7.f))));
    s.push_back(Glyph("icon_music",
        Union(Union(Ellipse({ 34.f, 68.f }, 12.f, 9.f), Segment({ 44.f, 66.f }, { 44.f, 22.f }, 4.f)),
            Segment({ 44.f, 22.f }, { 68.f, 30.f }, 5.f))));
    s.push_back(Glyph("icon_sound",
        Union(Offset(Polygon({ { 20.f, 38.f }, { 34.f, 38.f }, { 54.f, 20.f }, { 54.f, 76.f }, { 34.f, 58.f },
                         { 20.f, 58.f } }),
                  2.f),
            Intersect(Stroke(Circle({ 52.f, 48.f }, 22.f), 6.f), [](float x, float) { return 62.f - x; }))));
    s.push_back(Node("level_node", Rgba::Hex(0x46A8FF), false));
    s.push_back(Node("level_node_current", Rgba::Hex(0xFFC83A), false));
    s.push_back(Node("level_node_locked", Rgba::Hex(0xA0A4B8), true));
    ArtSprite toast { "toast_bg", Canvas(120, 80) };
    toast.border = { 40.f, 40.f, 40.f, 40.f };
    toast.canvas.Fill(
        RoundBox({ 60.f, 40.f }, { 56.f, 36.f }, 34.f), Solid(Rgba { 0.08f, 0.06f, 0.2f, 0.82f }));
    s.push_back(std::move(toast));
    ArtSprite light { "light_circle", Canvas(128, 128) };
    light.canvas.Fill(
        Circle({ 64.f, 64.f }, 60.f), Radial({ 64.f, 64.f }, 60.f, kWhite, kWhite.WithAlpha(0.f)), 4.f);
    s.push_back(std::move(light));
    return s;
}

} // namespace ArtGen
