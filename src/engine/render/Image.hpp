#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// 8-bit RGBA pixels, rows from the top of the picture down (as a PNG stores them).
struct Image {
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        constexpr bool operator==(const Pixel&) const = default;
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    bool Empty() const { return pixels.empty(); }
    // Asserts nothing: callers stay within width x height.
    const Pixel& At(int x, int yFromTop) const
    {
        return pixels[static_cast<std::size_t>(yFromTop) * width + x];
    }
    // The pixel under a screen point (origin bottom-left, y up).
    const Pixel& AtScreen(int x, int y) const { return At(x, height - 1 - y); }
};

} // namespace Engine
