/*
 * Paints shapes in memory and converts the result to an engine image. Fill turns a signed distance
 * into edge coverage, asks the paint for a straight-alpha colour and hands both to Over, which
 * premultiplies and blends them into the pixel. Draw and DrawScaled blend one finished canvas onto
 * another with the same "over" rule, but their source is premultiplied already. Each call paints
 * on top of what is there, so shadows and outlines must come before the faces that cover them.
 * ToImage goes back to straight alpha and 8-bit components.
 */
#pragma once

#include "engine/render/Image.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ArtGen {

// A colour with straight (not premultiplied) alpha, components 0..1.
struct Rgba {
    float r = 0.f, g = 0.f, b = 0.f, a = 1.f;

    Rgba WithAlpha(float alpha) const { return { r, g, b, alpha }; }
    // Towards white (amount > 0) or black (amount < 0).
    Rgba Shade(float amount) const
    {
        // The amount is a share of the way to the target: -0.55 leaves 45% of each component, and
        // alpha stays as it was. Amounts beyond -1..1 would overshoot the target.
        float t = std::fabs(amount);
        float target = amount > 0.f ? 1.f : 0.f;
        return { r + (target - r) * t, g + (target - g) * t, b + (target - b) * t, a };
    }
    static Rgba Hex(unsigned rgb, float alpha = 1.f)
    {
        return { ((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha };
    }
    static Rgba Mix(const Rgba& x, const Rgba& y, float t)
    {
        // Clamped so that positions before or past a gradient's ends keep the end colours.
        t = std::clamp(t, 0.f, 1.f);
        return { x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t };
    }
};

// A picture being painted: premultiplied float pixels, y down, pixel centres at +0.5.
class Canvas final {
public:
    // Starts fully transparent, because each Px defaults to zeros.
    Canvas(int width, int height)
        : width_(width)
        , height_(height)
        , pixels_(static_cast<std::size_t>(width) * height)
    {
    }

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Paints paint(x, y) over the canvas where the shape covers it. `sdf(x, y)` is the signed
    // distance to the shape's edge in pixels (negative inside); the edge is smoothed over
    // `softness` pixels, so a large softness gives a blurred shape (shadows, glows).
    template <class Sdf, class Paint> void Fill(Sdf&& sdf, Paint&& paint, float softness = 1.f)
    {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                float px = x + 0.5f, py = y + 0.5f;
                float d = sdf(px, py);
                // Coverage is one half exactly on the edge and ramps over softness / 2 to either
                // side. With softness 5, a pixel 2.5 outside gets 0 and one 2.5 inside gets 1.
                // Softness must be above zero.
                float coverage = std::clamp(0.5f - d / softness, 0.f, 1.f);
                if (coverage <= 0.f)
                    continue;
                Rgba c = paint(px, py);
                Over(x, y, c, coverage);
            }
        }
    }

    // Draws `source` with its top-left corner at (dx, dy).
    void Draw(const Canvas& source, int dx, int dy)
    {
        for (int y = 0; y < source.height_; ++y)
            for (int x = 0; x < source.width_; ++x) {
                int tx = x + dx, ty = y + dy;
                // Parts that fall outside this canvas are clipped, so negative offsets are
                // allowed.
                if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_)
                    continue;
                const Px& s = source.pixels_[static_cast<std::size_t>(y) * source.width_ + x];
                Px& d = pixels_[static_cast<std::size_t>(ty) * width_ + tx];
                float k = 1.f - s.a;
                d = { s.r + d.r * k, s.g + d.g * k, s.b + d.b * k, s.a + d.a * k };
            }
    }

    // Draws `source` scaled by `scale` (bilinear) with its top-left corner at (dx, dy).
    void DrawScaled(const Canvas& source, float dx, float dy, float scale)
    {
        int w = static_cast<int>(std::ceil(source.width_ * scale)),
            h = static_cast<int>(std::ceil(source.height_ * scale));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int tx = static_cast<int>(std::floor(dx)) + x, ty = static_cast<int>(std::floor(dy)) + y;
                if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_)
                    continue;
                // Maps the target pixel's centre back into the source; the last 0.5 is taken off
                // because Sample counts whole numbers as pixel centres. At scale 2 and dx 0,
                // target column 0 reads source x = 0.5 / 2 - 0.5 = -0.25.
                Px s = source.Sample((tx + 0.5f - dx) / scale - 0.5f, (ty + 0.5f - dy) / scale - 0.5f);
                Px& d = pixels_[static_cast<std::size_t>(ty) * width_ + tx];
                float k = 1.f - s.a;
                d = { s.r + d.r * k, s.g + d.g * k, s.b + d.b * k, s.a + d.a * k };
            }
    }

    Engine::Image ToImage() const
    {
        Engine::Image image;
        image.width = width_;
        image.height = height_;
        image.pixels.resize(pixels_.size());
        auto byte
            = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
        for (std::size_t i = 0; i < pixels_.size(); ++i) {
            const Px& p = pixels_[i];
            // Skipping empty pixels avoids dividing by zero below; they keep the value resize gave
            // them.
            if (p.a <= 0.f)
                continue;
            image.pixels[i] = { byte(p.r / p.a), byte(p.g / p.a), byte(p.b / p.a), byte(p.a) };
        }
        return image;
    }

private:
    struct Px {
        float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
    };
    Px At(int x, int y) const
    {
        // Outside counts as transparent, so Sample can read past the border and scaled pictures
        // fade out at their edges.
        if (x < 0 || y < 0 || x >= width_ || y >= height_)
            return {};
        return pixels_[static_cast<std::size_t>(y) * width_ + x];
    }
    Px Sample(float x, float y) const
    {
        int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        float fx = x - x0, fy = y - y0;
        Px a = At(x0, y0), b = At(x0 + 1, y0), c = At(x0, y0 + 1), d = At(x0 + 1, y0 + 1);
        // Blending premultiplied values keeps transparent neighbours from darkening the colour at
        // soft edges.
        auto lerp = [](const Px& p, const Px& q, float t) {
            return Px { p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
                p.a + (q.a - p.a) * t };
        };
        return lerp(lerp(a, b, fx), lerp(c, d, fx), fy);
    }
    void Over(int x, int y, const Rgba& c, float coverage)
    {
        Px& d = pixels_[static_cast<std::size_t>(y) * width_ + x];
        float a = c.a * coverage;
        float k = 1.f - a;
        d = { c.r * a + d.r * k, c.g * a + d.g * k, c.b * a + d.b * k, a + d.a * k };
    }

    int width_;
    int height_;
    // Row by row from the top: pixel (x, y) is at y * width_ + x.
    std::vector<Px> pixels_;
};

} // namespace ArtGen
