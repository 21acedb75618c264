#include "board/data/GameTime.hpp"

#include "engine/core/Time.hpp"

namespace MatchCore {

double GameTime::Time()
{
    return Engine::Time::Instance().GameTime() * timeRate;
}

float GameTime::deltaTime()
{
    return Engine::Time::Instance().DeltaTime() * timeRate;
}

float GameTime::fixedDeltaTime()
{
    return Engine::Time::Instance().FixedDeltaTime() * timeRate;
}

} // namespace MatchCore
