#include "board/data/RandomSeed.hpp"

#include "engine/core/Runtime.hpp"
#include "frame/runtime/LogManager.hpp"

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

namespace MatchCore {
namespace {

// The absolute value of the low 32 bits of the clock in 100-nanosecond ticks.
int ClockSeed()
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto ticks = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks.count()));
    if (low == std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::max();
    return low < 0 ? -low : low;
}

} // namespace

RandomSeed& RandomSeed::Instance()
{
    return Engine::Service<RandomSeed>();
}

int RandomSeed::Init(int mag)
{
    RandomSeed& self = Instance();
    self.callTimes_ = 0;
    if (mag == 0) {
        mag = ClockSeed();
        // A seed of 0 would read as "take one from the clock" on replay, and two levels started
        // within one tick must still differ.
        if (mag == 0 || mag == self.seed_)
            mag = self.seed_ == std::numeric_limits<int>::max() ? 1 : self.seed_ + 1;
    }
    self.seed_ = mag;
    self.random_ = SubtractiveRandom(mag);
    return mag;
}

int RandomSeed::Range(int min, int max)
{
    RandomSeed& self = Instance();
    ++self.callTimes_;
    if (max < min) {
        LogManager::LogError(
            "RandomSeed.Range: max " + std::to_string(max) + " below min " + std::to_string(min));
        return min;
    }
    return self.random_.Next(min, max);
}

float RandomSeed::Range(float min, float max)
{
    RandomSeed& self = Instance();
    ++self.callTimes_;
    return static_cast<float>(min + static_cast<double>(max - min) * self.random_.Sample());
}

int RandomSeed::CallTimes()
{
    return Instance().callTimes_;
}

void RandomSeed::SetCallTimes(int callTimes)
{
    Instance().callTimes_ = callTimes;
}

int RandomSeed::Seed()
{
    return Instance().seed_;
}

} // namespace MatchCore
