#pragma once

#include "backend/IGameRequest.hpp"
#include "frame/runtime/EventsManager.hpp"
#include "frame/runtime/LogManager.hpp"

#include <memory>
#include <utility>

// Warns once per call that the network variant is missing; the offline variant answers instead.
void WarnNetworkVariantMissing(const char* family);

template <class LocalReq, class Args> std::unique_ptr<IGameRequest> CreateLocalOrNetRequest(Args args)
{
    if (EventsManager::SaveType() == SaveType::Network)
        WarnNetworkVariantMissing(LocalReq::Family);
    return std::make_unique<LocalReq>(std::move(args));
}
