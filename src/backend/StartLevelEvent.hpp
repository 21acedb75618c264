#pragma once

#include "backend/IGameRequest.hpp"

#include <memory>
#include <string>

struct StartLevelArgs {
    std::string userId;
    int levelId = 0;
};

// The start-level request, reached through the bridge as "StartLevelEvent"."SendEvent". Its
// offline variant lets every start through: in a later pass it broadcasts "StartLevelAck" (no
// payload), then "HideLoadingMask". Main thread only.
class StartLevelEvent final {
public:
    static constexpr const char* ClassName = "StartLevelEvent";
    static constexpr const char* StartLevel_ACK = "StartLevelAck";

    static std::unique_ptr<IGameRequest> CreateRequest(StartLevelArgs args);
    static void Send(StartLevelArgs args);
    // Send for the profile's user id.
    static void SendEvent(int levelId);
};
