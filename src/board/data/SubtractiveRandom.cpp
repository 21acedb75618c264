#include "board/data/SubtractiveRandom.hpp"

#include <cassert>
#include <limits>

namespace MatchCore {
namespace {

constexpr std::int32_t MBIG = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MSEED = 161803398;

// The reference form runs on 32-bit integers that wrap; keep that without signed overflow.
std::int32_t WrappingSub(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

} // namespace

SubtractiveRandom::SubtractiveRandom(int seed)
{
    const std::int32_t subtraction
        = seed == std::numeric_limits<std::int32_t>::min() ? MBIG : (seed < 0 ? -seed : seed);
    std::int32_t mj = MSEED - subtraction;
    seedArray_[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        const int ii = (21 * i) % 55;
        seedArray_[ii] = mk;
        mk = WrappingSub(mj, mk);
        if (mk < 0)
            mk += MBIG;
        mj = seedArray_[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            seedArray_[i] = WrappingSub(seedArray_[i], seedArray_[1 + (i + 30) % 55]);
            if (seedArray_[i] < 0)
                seedArray_[i] += MBIG;
        }
    }
}

std::int32_t SubtractiveRandom::InternalSample()
{
    if (++inext_ >= 56)
        inext_ = 1;
    if (++inextp_ >= 56)
        inextp_ = 1;
    std::int32_t value = WrappingSub(seedArray_[inext_], seedArray_[inextp_]);
    if (value == MBIG)
        --value;
    if (value < 0)
        value += MBIG;
    seedArray_[inext_] = value;
    return value;
}

double SubtractiveRandom::Sample()
{
    return InternalSample() * (1.0 / MBIG);
}

int SubtractiveRandom::Next(int min, int max)
{
    assert(min <= max && "SubtractiveRandom::Next: max below min");
    const std::int64_t range = static_cast<std::int64_t>(max) - min;
    return static_cast<int>(min + static_cast<std::int64_t>(Sample() * static_cast<double>(range)));
}

} // namespace MatchCore
