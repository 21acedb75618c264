#include "engine/core/PerlinNoise.hpp"

#include <array>
#include <cmath>
#include <cstdint>

namespace Engine {
namespace {

// A fixed shuffle of 0..255, made once from a fixed seed, repeated so lookups need no wrap.
constexpr std::array<std::uint8_t, 512> MakePermutation()
{
    std::array<std::uint8_t, 256> p {};
    for (int i = 0; i < 256; ++i)
        p[i] = static_cast<std::uint8_t>(i);
    std::uint32_t state = 0x2545F491u;
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        int j = static_cast<int>((state >> 8) % static_cast<std::uint32_t>(i + 1));
        std::uint8_t t = p[i];
        p[i] = p[j];
        p[j] = t;
    }
    std::array<std::uint8_t, 512> twice {};
    for (int i = 0; i < 512; ++i)
        twice[i] = p[i & 255];
    return twice;
}
constexpr std::array<std::uint8_t, 512> kPermutation = MakePermutation();

float Fade(float t)
{
    return t * t * t * (t * (t * 6.f - 15.f) + 10.f);
}

// The dot product of the offset with one of eight gradient directions.
float Gradient(int hash, float x, float y)
{
    switch (hash & 7) {
    case 0:
        return x + y;
    case 1:
        return -x + y;
    case 2:
        return x - y;
    case 3:
        return -x - y;
    case 4:
        return x;
    case 5:
        return -x;
    case 6:
        return y;
    default:
        return -y;
    }
}

} // namespace

float PerlinNoise(float x, float y)
{
    float fx = std::floor(x), fy = std::floor(y);
    int xi = static_cast<int>(fx) & 255, yi = static_cast<int>(fy) & 255;
    float dx = x - fx, dy = y - fy;
    float u = Fade(dx), v = Fade(dy);
    const auto& p = kPermutation;
    int aa = p[p[xi] + yi], ab = p[p[xi] + yi + 1], ba = p[p[xi + 1] + yi], bb = p[p[xi + 1] + yi + 1];
    float x1 = Gradient(aa, dx, dy) + u * (Gradient(ba, dx - 1.f, dy) - Gradient(aa, dx, dy));
    float x2
        = Gradient(ab, dx, dy - 1.f) + u * (Gradient(bb, dx - 1.f, dy - 1.f) - Gradient(ab, dx, dy - 1.f));
    float n = x1 + v * (x2 - x1); // about -1..1
    float value = (n + 1.f) * 0.5f;
    return value < 0.f ? 0.f : value > 1.f ? 1.f : value;
}

} // namespace Engine
