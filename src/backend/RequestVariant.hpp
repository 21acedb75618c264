#pragma once

#include "backend/IGameRequest.hpp"
#include "frame/runtime/EventsManager.hpp"
#include "frame/runtime/LogManager.hpp"

#include <functional>
#include <memory>
#include <utility>

// Warns once per call that the network variant is missing; the offline variant answers instead.
void WarnNetworkVariantMissing(const char* family);

// Runs an offline variant's answer (its acknowledgement) in the next pass of the delayed calls, as a
// reply would arrive: after the caller's own follow-up to the send, such as the loading mask it
// raises just after sending.
void AnswerLater(std::function<void()> answer);

template <class LocalReq, class Args> std::unique_ptr<IGameRequest> CreateLocalOrNetRequest(Args args)
{
    if (EventsManager::SaveType() == SaveType::Network)
        WarnNetworkVariantMissing(LocalReq::Family);
    return std::make_unique<LocalReq>(std::move(args));
}
