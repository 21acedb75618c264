#include "tools/artgen/Style.hpp"

namespace ArtGen {

void DrawSparkle(Canvas& canvas, P c, float radius, Rgba colour)
{
    std::vector<P> star = StarPoints(c, 4, radius, radius * 0.22f);
    canvas.Fill(Offset(Polygon(star), 0.5f), Solid(colour));
    canvas.Fill(Circle(c, radius * 0.5f), Solid(colour.WithAlpha(colour.a * 0.35f)), radius * 0.6f);
}

void DrawGem(Canvas& canvas, const Sdf& shape, P c, float size, Rgba base, const GemStyle& style)
{
    float half = size * 0.5f;
    canvas.Fill(
        Moved(shape, { 0.f, size * 0.045f }), Solid(Rgba { 0.f, 0.f, 0.08f, style.shadow }), size * 0.07f);
    Rgba deep = style.deep.a > 0.f ? style.deep : base.Shade(-0.4f);
    canvas.Fill(
        Offset(shape, style.outline), Solid(Rgba::Mix(deep, Rgba { 0.05f, 0.02f, 0.12f, 1.f }, 0.55f)));
    canvas.Fill(shape, Linear({ c.x, c.y - half }, { c.x, c.y + half * 0.9f }, base.Shade(0.25f), deep));
    // A lit core, brighter towards the upper left, keeps the body from looking flat.
    canvas.Fill(Offset(shape, -size * 0.06f),
        Radial({ c.x - half * 0.25f, c.y - half * 0.3f }, half * 1.1f, base.Shade(0.35f).WithAlpha(0.9f),
            base.WithAlpha(0.f)),
        size * 0.05f);
    // Gloss: an ellipse near the top, clipped to the shape.
    Sdf gloss = Intersect(Ellipse({ c.x - half * 0.18f, c.y - half * 0.42f }, half * 0.5f, half * 0.26f),
        Offset(shape, -size * 0.05f));
    canvas.Fill(gloss,
        Linear({ c.x, c.y - half * 0.68f }, { c.x, c.y - half * 0.16f }, Rgba { 1.f, 1.f, 1.f, style.gloss },
            Rgba { 1.f, 1.f, 1.f, 0.08f }),
        1.5f);
    // A thin rim of light along the lower edge, as if lit from below by the board.
    canvas.Fill(Intersect(Stroke(Offset(shape, -size * 0.035f), size * 0.02f),
                    [=](float, float y) { return c.y + half * 0.35f - y; }),
        Solid(base.Shade(0.45f).WithAlpha(0.55f)), 1.5f);
    if (style.sparkle)
        DrawSparkle(
            canvas, { c.x - half * 0.4f, c.y - half * 0.36f }, size * 0.1f, Rgba { 1.f, 1.f, 1.f, 1.f });
}

void DrawPlate(Canvas& canvas, const Sdf& shape, float top, float bottom, Rgba base, float outline)
{
    canvas.Fill(Offset(shape, outline), Solid(base.Shade(-0.55f)));
    canvas.Fill(shape, Linear({ 0.f, top }, { 0.f, bottom }, base.Shade(0.22f), base.Shade(-0.18f)));
}

} // namespace ArtGen
