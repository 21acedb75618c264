#pragma once

#include "backend/IGameRequest.hpp"

#include <memory>
#include <string>

struct FinishLevelArgs {
    int levelId = 0;
    std::string userId;
    int bonusCoin = 0;
    int score = 0;
    bool isWin = false;
    int levelStar = 0;
};

// The finish-level request, reached through the bridge as "FinishLevelEvent"."SendEvent". Its
// offline variant keeps the result in the profile's level record at once: a win counts one more
// won play, keeps the better score and star count and adds the bonus coins; a loss counts one
// more failed play. In a later pass it broadcasts "FinishLevelAck" with the win flag (bool), then
// "HideLoadingMask". Main thread only.
class FinishLevelEvent final {
public:
    static constexpr const char* ClassName = "FinishLevelEvent";
    static constexpr const char* FinishLevel_ACK = "FinishLevelAck";

    static std::unique_ptr<IGameRequest> CreateRequest(FinishLevelArgs args);
    static void Send(FinishLevelArgs args);
    // Send for the profile's user id.
    static void SendEvent(int level, int bonus, int scoreValue, bool isWin, int levelStar);
};
