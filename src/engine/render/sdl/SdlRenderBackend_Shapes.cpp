// Turning draw items into SDL triangles.
#include "engine/render/FontLibrary.hpp"
#include "engine/render/sdl/SdlRenderBackend.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Engine {
namespace {

constexpr float kMaskSoftEdge = 6.f; // pixels over which the highlight hole fades in
constexpr int kDistortionGrid = 16; // cells per side of a distortion quad
// A fraction of the distortion's radius: at 0.08 a radius of 100 pixels shifts the picture by at
// most 8.
constexpr float kDefaultDistortionStrength = 0.08f;

Color Tinted(const DrawItem& item)
{
    Color c = item.color;
    if (item.material && item.material->HasProperty("_TintColor")) {
        Color t = item.material->GetColor("_TintColor");
        c = { c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a };
    }
    return c;
}

// Additive sprites brighten what lies below; other materials, and items without one, use ordinary
// alpha blending.
SDL_BlendMode BlendOf(const DrawItem& item)
{
    return item.material && item.material->Kind() == ShaderKind::SpriteAdditive ? SDL_BLENDMODE_ADD
                                                                                : SDL_BLENDMODE_BLEND;
}

// Clamps before scaling, so an overbright colour cannot wrap around: 1.2 gives 255, and 0.5 gives
// 128.
Uint8 Byte(float v)
{
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// One segment per two pixels of radius, within limits: a radius of 10 gets the minimum of 16, 100
// gets 50, and 400 is held at 128.
int Segments(float radiusPixels)
{
    return std::clamp(static_cast<int>(radiusPixels * 0.5f), 16, 128);
}

// SDL's software rasteriser loses textured triangles about a thousand pixels across, so big ones
// are cut at their longest edge until every one is small. Positions, colours and texture coordinates are
// all linear over a triangle, so the picture does not change.
constexpr float kMaxTriangleExtent = 512.f;

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b)
{
    auto mid = [](float x, float y) { return (x + y) * 0.5f; };
    // The sum is computed as int, so it cannot overflow a byte; halves round up, so 0 and 255 give
    // 128.
    auto midByte = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return { { mid(a.position.x, b.position.x), mid(a.position.y, b.position.y) },
        { midByte(a.color.r, b.color.r), midByte(a.color.g, b.color.g), midByte(a.color.b, b.color.b),
            midByte(a.color.a, b.color.a) },
        { mid(a.tex_coord.x, b.tex_coord.x), mid(a.tex_coord.y, b.tex_coord.y) } };
}

// Uses a work stack: a triangle is either small enough and moves to the result, or is cut in two
// and both halves go back. Vertices are appended, never moved, so existing indices stay valid. A
// right triangle with legs of 800 has a longest edge of about 1131; successive cuts bring that to
// 800, 566 and 400, giving eight triangles.
void SplitLargeTriangles(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices)
{
    auto length2 = [&](int i, int j) {
        float dx = vertices[i].position.x - vertices[j].position.x,
              dy = vertices[i].position.y - vertices[j].position.y;
        return dx * dx + dy * dy;
    };
    std::vector<int> done;
    std::vector<int> work(indices.rbegin(), indices.rend()); // popped three at a time, in order
    while (work.size() >= 3) {
        int a = work.back();
        work.pop_back();
        int b = work.back();
        work.pop_back();
        int c = work.back();
        work.pop_back();
        float ab = length2(a, b), bc = length2(b, c), ca = length2(c, a);
        float longest = std::max({ ab, bc, ca });
        // Squared lengths are compared with the squared limit, which spares the square roots.
        if (longest <= kMaxTriangleExtent * kMaxTriangleExtent) {
            done.insert(done.end(), { a, b, c });
            continue;
        }
        // Rotate so that (a, b) is the longest edge, then cut it at its middle.
        if (bc == longest)
            std::tie(a, b, c) = std::make_tuple(b, c, a);
        else if (ca == longest)
            std::tie(a, b, c) = std::make_tuple(c, a, b);
        // The index the midpoint is about to get, so it must be taken before the push.
        int m = static_cast<int>(vertices.size());
        vertices.push_back(Midpoint(vertices[a], vertices[b]));
        // The half (m, b, c) lies on top of the stack and is handled first. Both halves keep the
        // winding of the original triangle.
        work.insert(work.end(), { c, m, a }); // reversed: pops as (a, m, c)
        work.insert(work.end(), { c, b, m }); // pops as (m, b, c)
    }
    indices = std::move(done);
}

} // namespace

// The one place where shapes turn from y-up screen pixels to SDL's y-down. Texture coordinates
// pass through untouched, so callers supply them already normalised and counted from the top.
SDL_Vertex SdlRenderBackend::Vertex(Vector2 screen, Color color, Vector2 uv) const
{
    SDL_Vertex v;
    v.position = { screen.x, static_cast<float>(height_) - screen.y };
    v.color = { Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a) };
    v.tex_coord = { uv.x, uv.y };
    return v;
}

// Sets the blend mode on each call because textures are shared between items with different
// materials. SDL takes the mode from the texture when there is one and from the renderer's draw
// state otherwise. In software mode both vectors are rewritten, so callers must not count on their
// contents afterwards.
void SdlRenderBackend::Submit(
    SDL_Texture* texture, int blendMode, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices)
{
    if (vertices.empty())
        return;
    if (texture)
        SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(blendMode));
    else
        SDL_SetRenderDrawBlendMode(renderer_, static_cast<SDL_BlendMode>(blendMode));
    if (!software_) {
        SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
            indices.data(), static_cast<int>(indices.size()));
        return;
    }
    // The software renderer reads pairs of triangles in one call as rectangles, and gets some of
    // them wrong (parts of quads go missing): give it small triangles, one at a time.
    SplitLargeTriangles(vertices, indices);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        SDL_Vertex triangle[3] = { vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]] };
        SDL_RenderGeometry(renderer_, texture, triangle, 3, nullptr, 0);
    }
}

// Builds a grid of vertices, one cell for a plain quad and three by three for a nine-patch, and
// submits it in one go. Without a sprite the quad is a flat rectangle in the item's colour.
// DrawSaturated uses the last two parameters to lay a grey copy over the coloured picture.
void SdlRenderBackend::DrawQuad(
    const DrawItem& item, const QuadShape& quad, const Affine2& toScreen, bool grey, float alpha)
{
    Rect r = quad.rect;
    if (item.material
        && (item.material->HasProperty("_BoomOffsetX") || item.material->HasProperty("_BoomOffsetY"))) {
        // The offset is a fraction of the quad's size: 0.25 on a quad 200 units wide moves it by
        // 50. The quad shifts; its texture coordinates do not.
        r.x += item.material->GetFloat("_BoomOffsetX") * r.width;
        r.y += item.material->GetFloat("_BoomOffsetY") * r.height;
    }
    const Sprite* sprite = quad.sprite.get();
    // Null has two meanings here: no sprite at all, which draws flat colour, or a sprite without a
    // usable page, which the next test drops.
    SDL_Texture* texture = !sprite || !sprite->texture ? nullptr
        : grey                                         ? GreyOf(*sprite->texture)
                                                       : Native(*sprite->texture);
    if (sprite && !texture)
        return; // a sprite whose page failed to load shows nothing
    Color color = Tinted(item);
    color.a *= alpha;

    // Grid lines in local units (xs, ys, bottom to top) and texture coordinates (us, vs).
    float xs[4], ys[4], us[4], vs[4];
    int cells = 1;
    // Sprite rectangles are in page pixels, so dividing by the page size gives 0..1. The 1 for
    // flat quads only avoids dividing by zero.
    float texW = texture ? static_cast<float>(sprite->texture->Width()) : 1.f;
    float texH = texture ? static_cast<float>(sprite->texture->Height()) : 1.f;
    Rect src = sprite ? sprite->rect : Rect { 0.f, 0.f, 1.f, 1.f };
    // A sliced quad whose sprite has no border falls through to the plain case, where the picture
    // simply stretches.
    if (quad.sliced && sprite && !sprite->border.IsZero()) {
        cells = 3;
        const SpriteBorder& b = sprite->border;
        // Borders wider than the quad shrink together so the middle never turns inside out.
        float sx = std::min(1.f, r.width / std::max(1e-6f, (b.left + b.right) * quad.borderScale));
        // With borders of 20 and 20 at scale 1 on a quad 20 high, the factor is 20 / 40 = 0.5, so
        // both shrink to 10 and meet in the middle. The tiny floor covers borders that add up to
        // zero.
        float sy = std::min(1.f, r.height / std::max(1e-6f, (b.bottom + b.top) * quad.borderScale));
        xs[0] = r.x;
        xs[1] = r.x + b.left * quad.borderScale * sx;
        xs[2] = r.x + r.width - b.right * quad.borderScale * sx;
        xs[3] = r.x + r.width;
        ys[0] = r.y;
        ys[1] = r.y + b.bottom * quad.borderScale * sy;
        ys[2] = r.y + r.height - b.top * quad.borderScale * sy;
        ys[3] = r.y + r.height;
        // Source cuts stay at the border's own pixels; borderScale and the shrink factors affect
        // only the drawn positions.
        us[0] = src.x;
        us[1] = src.x + b.left;
        us[2] = src.x + src.width - b.right;
        us[3] = src.x + src.width;
        // ys climbs from the bottom while page rows count from the top, so vs starts at the
        // sprite's lower edge and decreases.
        vs[0] = src.y + src.height;
        vs[1] = src.y + src.height - b.bottom;
        vs[2] = src.y + b.top;
        vs[3] = src.y;
        if (quad.flipX) {
            std::reverse(us, us + 4);
        }
        if (quad.flipY) {
            std::reverse(vs, vs + 4);
        }
    } else {
        xs[0] = r.x;
        xs[1] = r.x + r.width;
        ys[0] = r.y;
        ys[1] = r.y + r.height;
        // quad.uv selects a part of the sprite as fractions: with src.x = 64, width 32 and a uv
        // from 0.5 of width 0.5, the columns run from 80 to 96.
        us[0] = src.x + quad.uv.x * src.width;
        us[1] = src.x + (quad.uv.x + quad.uv.width) * src.width;
        // uv.y is measured from the sprite's bottom: for a sprite 32 high at src.y = 0, a uv
        // height of 0.25 from 0 covers rows 32 up to 24.
        vs[0] = src.y + src.height - quad.uv.y * src.height;
        vs[1] = src.y + src.height - (quad.uv.y + quad.uv.height) * src.height;
        if (quad.flipX)
            std::swap(us[0], us[1]);
        if (quad.flipY)
            std::swap(vs[0], vs[1]);
    }

    vertices_.clear();
    indices_.clear();
    // Vertices go row by row from the bottom, cells + 1 to a row; the index arithmetic below
    // depends on this order.
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i)
            vertices_.push_back(
                Vertex(toScreen.Apply({ xs[i], ys[j] }), color, { us[i] / texW, vs[j] / texH }));
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            // Corners of one cell: a and b on the lower row, c and d above them. With three cells
            // the first has 0, 1, 4 and 5, giving triangles (0, 1, 5) and (0, 5, 4).
            int a = j * (cells + 1) + i;
            int b = a + 1;
            int c = a + cells + 1;
            int d = c + 1;
            indices_.insert(indices_.end(), { a, b, d, a, d, c });
        }
    }
    Submit(texture, BlendOf(item), vertices_, indices_);
}

// Fades between colour and grey with two draws, the grey one on top. At saturation 0.25 the grey
// copy has 0.75 of the alpha, so an opaque pixel ends as a quarter colour and three quarters grey.
// At 0 or 1 one draw is enough.
void SdlRenderBackend::DrawSaturated(const DrawItem& item, const QuadShape& quad, const Affine2& toScreen)
{
    float saturation = Mathf::Clamp01(item.material->GetFloat("_Saturation", 1.f));
    if (saturation > 0.f)
        DrawQuad(item, quad, toScreen);
    if (saturation < 1.f)
        DrawQuad(item, quad, toScreen, true, 1.f - saturation);
}

// Measures and rasterises in screen pixels, then divides by the scale to place the lines in local
// units, so that toScreen still applies the object's rotation and position.
void SdlRenderBackend::DrawText(const DrawItem& item, const TextShape& text, const Affine2& toScreen)
{
    float scale = toScreen.UniformScale(); // screen pixels per local unit
    // Also protects the divisions by scale below.
    if (text.text.empty() || scale <= 0.f)
        return;
    // Lay out in screen pixels so the type is rasterised at the size it is shown.
    int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * scale)));
    FontLibrary& fonts = FontLibrary::Instance();
    FontFace face = FontLibrary::FaceFor(text.text);
    TextLayout layout
        = fonts.Layout(text.text, static_cast<float>(pixelSize), text.wrap ? text.rect.width * scale : 0.f);
    const Rect& r = text.rect;
    // The alignment's number counts row by row, three columns to a row: 5 gives column 2 and row
    // 1, which is middle right.
    int column = static_cast<int>(text.alignment) % 3; // 0 left, 1 centre, 2 right
    int row = static_cast<int>(text.alignment) / 3; // 0 upper, 1 middle, 2 lower
    float blockHeight = layout.size.y / scale;
    // Top edge of the text block, with y pointing up. In a box from 0 to 100 with a block of 40,
    // upper starts at 100, middle at 70 and lower at 40.
    float top = row == 0 ? r.y + r.height
        : row == 1       ? r.y + (r.height + blockHeight) * 0.5f
                         : r.y + blockHeight;
    Color color = Tinted(item);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLayout::Line& line = layout.lines[i];
        const SdlTextCache::Entry& entry = text_->Line(face, pixelSize, line.text);
        // A line without a texture draws nothing but keeps its place, because lineTop is computed
        // from i.
        if (!entry.texture)
            continue;
        float w = static_cast<float>(entry.width) / scale;
        float h = static_cast<float>(entry.height) / scale;
        float lineTop = top - static_cast<float>(i) * layout.lineHeight / scale;
        float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) * 0.5f : r.x + r.width - w;
        vertices_.clear();
        // The texture's first row is the top of the line, so the lower corners take v = 1.
        vertices_.push_back(Vertex(toScreen.Apply({ x, lineTop - h }), color, { 0.f, 1.f }));
        vertices_.push_back(Vertex(toScreen.Apply({ x + w, lineTop - h }), color, { 1.f, 1.f }));
        vertices_.push_back(Vertex(toScreen.Apply({ x, lineTop }), color, { 0.f, 0.f }));
        vertices_.push_back(Vertex(toScreen.Apply({ x + w, lineTop }), color, { 1.f, 0.f }));
        indices_.assign({ 0, 1, 3, 0, 3, 2 });
        Submit(entry.texture, BlendOf(item), vertices_, indices_);
    }
}

// Draws a disc as a fan around its centre, or a ring as a band between two circles when a
// thickness leaves a hole.
void SdlRenderBackend::DrawCircle(const DrawItem& item, const CircleShape& circle, const Affine2& toScreen)
{
    Color color = Tinted(item);
    float outer = circle.radius + circle.thickness * 0.5f;
    // The thickness straddles the radius: radius 10 with thickness 4 runs from 8 to 12. Thickness
    // 0 means a filled disc, and so does one so large that the inner edge reaches the centre.
    float inner = circle.thickness > 0.f ? std::max(0.f, circle.radius - circle.thickness * 0.5f) : 0.f;
    // The segment count follows the size on screen, so a scaled-up circle stays round.
    int n = Segments(outer * toScreen.UniformScale());
    vertices_.clear();
    indices_.clear();
    auto at = [&](float radius, int k) {
        float a = 2.f * Mathf::PI * static_cast<float>(k) / static_cast<float>(n);
        return toScreen.Apply(circle.center + Vector2 { std::cos(a), std::sin(a) } * radius);
    };
    if (inner <= 0.f) {
        vertices_.push_back(Vertex(toScreen.Apply(circle.center), color, {}));
        for (int k = 0; k < n; ++k) {
            vertices_.push_back(Vertex(at(outer, k), color, {}));
            // Vertex 0 is the centre, hence the 1 added to rim indices. The modulo closes the fan:
            // with n = 16, the last triangle is (0, 16, 1).
            indices_.insert(indices_.end(), { 0, 1 + k, 1 + (k + 1) % n });
        }
    } else {
        for (int k = 0; k < n; ++k) {
            vertices_.push_back(Vertex(at(inner, k), color, {}));
            vertices_.push_back(Vertex(at(outer, k), color, {}));
            // Inner vertices have even indices and outer ones odd; c wraps to 0 at the last
            // segment to close the ring.
            int a = 2 * k, b = 2 * k + 1, c = 2 * ((k + 1) % n), d = c + 1;
            indices_.insert(indices_.end(), { a, b, d, a, d, c });
        }
    }
    Submit(nullptr, BlendOf(item), vertices_, indices_);
}

void SdlRenderBackend::DrawLine(const DrawItem& item, const LineShape& line, const Affine2& toScreen)
{
    Vector2 d = line.to - line.from;
    float length = d.Magnitude();
    // A line without length has no direction, and dividing by it would fail, so not even a dot is
    // drawn.
    if (length <= 0.f)
        return;
    // Half the width along the line, which also lengthens both ends by that much as square caps.
    // From (0, 0) to (10, 0) at width 2 the rectangle runs from (-1, -1) to (11, 1).
    Vector2 along = d / length * (line.width * 0.5f);
    Vector2 across { -along.y, along.x };
    Color color = Tinted(item);
    Vector2 a = line.from - along, b = line.to + along;
    vertices_.assign(
        { Vertex(toScreen.Apply(a - across), color, {}), Vertex(toScreen.Apply(b - across), color, {}),
            Vertex(toScreen.Apply(b + across), color, {}), Vertex(toScreen.Apply(a + across), color, {}) });
    indices_.assign({ 0, 1, 2, 0, 2, 3 });
    Submit(nullptr, BlendOf(item), vertices_, indices_);
}

// Darkens a box except for a round hole, by drawing rings around the hole and letting the clip cut
// them to the box. Needs a material, which Draw ensures.
void SdlRenderBackend::DrawHighlightMask(const DrawItem& item, const QuadShape& quad, const Affine2& toScreen)
{
    // The quad's screen box, clipped to the pass, bounds the dark ring drawn around the hole.
    const Rect& r = quad.rect;
    // Two opposite corners are enough for the box of an unrotated quad; min and fabs keep it valid
    // when the transform mirrors.
    Vector2 p0 = toScreen.Apply({ r.x, r.y }), p1 = toScreen.Apply({ r.x + r.width, r.y + r.height });
    Rect box { std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y) };
    Rect pass = clip_;
    float bx0 = std::max(box.x, pass.x), by0 = std::max(box.y, pass.y);
    float bx1 = std::min(box.x + box.width, pass.x + pass.width),
          by1 = std::min(box.y + box.height, pass.y + pass.height);
    if (bx1 <= bx0 || by1 <= by0)
        return;
    // Narrows the pass's clip for this draw only. Beyond this point there must be no return before
    // clip_ is restored.
    clip_ = { bx0, by0, bx1 - bx0, by1 - by0 };
    ApplyClip();

    // Centre and radius are used as screen pixels with y up, without going through toScreen.
    Vector3 centre3 = item.material->GetVector("_CullCenter");
    Vector2 centre { centre3.x, centre3.y };
    float radius = std::max(0.f, item.material->GetFloat("_HighlightRadius"));
    // Distance to the farthest corner of the visible box, which the dark ring must cover even if
    // the hole's centre lies outside it.
    float farthest = 0.f;
    for (Vector2 corner :
        { Vector2 { bx0, by0 }, Vector2 { bx1, by0 }, Vector2 { bx0, by1 }, Vector2 { bx1, by1 } })
        farthest = std::max(farthest, Vector2::Distance(corner, centre));
    // At 128 sides the middle of an edge lies about 0.3 pixels inside a circle of radius 1000;
    // dividing by the cosine below makes up for that.
    int n = 128;
    // The outer polygon's edges must stay beyond every corner.
    float outer = (std::max(farthest, radius) + 2.f) / std::cos(Mathf::PI / static_cast<float>(n));
    // A hole smaller than the soft edge fades over its whole radius: radius 4 gives a fade from 0
    // to 4. Radius 0 gives no hole, just darkness.
    float soft = std::min(kMaskSoftEdge, radius);
    Color dark = Tinted(item);
    // Keeps the dark colour's channels, so that only alpha changes across the fade and no other
    // hue shows in between.
    Color clear { dark.r, dark.g, dark.b, 0.f };

    vertices_.clear();
    indices_.clear();
    auto ring = [&](float inR, Color inC, float outR, Color outC) {
        // Offsets the indices so that a second ring can join the same buffers and one Submit draws
        // both.
        int base = static_cast<int>(vertices_.size());
        for (int k = 0; k < n; ++k) {
            float a = 2.f * Mathf::PI * static_cast<float>(k) / static_cast<float>(n);
            Vector2 dir { std::cos(a), std::sin(a) };
            vertices_.push_back(Vertex(centre + dir * inR, inC, {}));
            vertices_.push_back(Vertex(centre + dir * outR, outC, {}));
        }
        for (int k = 0; k < n; ++k) {
            int a = base + 2 * k, b = a + 1, c = base + 2 * ((k + 1) % n), d = c + 1;
            indices_.insert(indices_.end(), { a, b, d, a, d, c });
        }
    };
    // The fade lies inside the radius and the solid ring starts exactly there, so the two meet
    // without overlapping and darkening twice.
    if (soft > 0.f)
        ring(radius - soft, clear, radius, dark);
    ring(radius, dark, outer, dark);
    Submit(nullptr, SDL_BLENDMODE_BLEND, vertices_, indices_);

    // Later draws in this pass rely on the full viewport.
    clip_ = pass;
    ApplyClip();
}

// Redraws a captured picture over the quad through a grid whose texture coordinates are displaced
// around a centre. The vertices stay in place; just the sampled points move. Without a usable
// source texture nothing is drawn.
void SdlRenderBackend::DrawDistortion(const DrawItem& item, const QuadShape& quad, const Affine2& toScreen)
{
    const std::shared_ptr<Texture>& source = item.material->GetTexture("_RenderTexture");
    SDL_Texture* texture = source ? Native(*source) : nullptr;
    if (!texture)
        return;
    Vector3 centre3 = item.material->GetVector("_CenterPosition");
    Vector2 centre { centre3.x, centre3.y };
    float strength = item.material->GetFloat("_Strength", kDefaultDistortionStrength);
    const Rect& r = quad.rect;
    Vector2 s0 = toScreen.Apply({ r.x, r.y }), s1 = toScreen.Apply({ r.x + r.width, r.y + r.height });
    // Half the shorter side, so the effect fades out before the nearer edges of a quad centred on
    // it.
    float reach = 0.5f * std::min(std::fabs(s1.x - s0.x), std::fabs(s1.y - s0.y)); // pixels
    if (reach <= 0.f)
        return;
    Color color = Tinted(item);
    float w = static_cast<float>(width_), h = static_cast<float>(height_);

    vertices_.clear();
    indices_.clear();
    for (int j = 0; j <= kDistortionGrid; ++j) {
        for (int i = 0; i <= kDistortionGrid; ++i) {
            Vector2 local { r.x + r.width * static_cast<float>(i) / kDistortionGrid,
                r.y + r.height * static_cast<float>(j) / kDistortionGrid };
            Vector2 screen = toScreen.Apply(local);
            Vector2 offset = screen - centre;
            float distance = offset.Magnitude();
            Vector2 sample = screen;
            // A vertex exactly at the centre has no direction to push in, and from the rim outward
            // the picture is left unchanged.
            if (distance > 0.f && distance < reach) {
                // A swell that is zero at the centre and at the rim: the picture bulges outward.
                float push = strength * reach * std::sin(Mathf::PI * distance / reach);
                // Sampling nearer the centre makes the picture appear to move outward. With
                // strength 0.08 and reach 100, a vertex 50 pixels out has a push of 8 and shows
                // what lies at 42.
                sample = screen - offset / distance * push;
            }
            // Coordinates are fractions of the whole screen, not of the quad, which fits a texture
            // holding a full-screen capture. The flip turns y-up into rows from the top.
            vertices_.push_back(Vertex(screen, color, { sample.x / w, 1.f - sample.y / h }));
        }
    }
    for (int j = 0; j < kDistortionGrid; ++j) {
        for (int i = 0; i < kDistortionGrid; ++i) {
            // A row holds 17 vertices for 16 cells, so the first cell uses 0, 1, 17 and 18.
            int a = j * (kDistortionGrid + 1) + i, b = a + 1, c = a + kDistortionGrid + 1, d = c + 1;
            indices_.insert(indices_.end(), { a, b, d, a, d, c });
        }
    }
    Submit(texture, SDL_BLENDMODE_BLEND, vertices_, indices_);
}

} // namespace Engine
