#include "backend/RequestVariant.hpp"

#include "engine/invoke/Invoker.hpp"

#include <string>

void WarnNetworkVariantMissing(const char* family)
{
    LogManager::LogWarning(
        std::string(family) + ": the network save type is not there yet; the device answers");
}

void AnswerLater(std::function<void()> answer)
{
    Engine::Invoker::Instance().Invoke(0.f, std::move(answer), Engine::InvokeClock::Real);
}
