#include "engine/core/Random.hpp"

#include "engine/core/Runtime.hpp"

namespace Engine {

Random::Random()
    : engine_(std::random_device {}())
{
}

Random& Random::Instance()
{
    return Service<Random>();
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    return std::uniform_int_distribution<int>(min, max - 1)(engine_);
}

float Random::Range(float min, float max)
{
    if (max <= min)
        return min;
    return std::uniform_real_distribution<float>(min, max)(engine_);
}

float Random::Value()
{
    return Range(0.f, 1.f);
}

} // namespace Engine
