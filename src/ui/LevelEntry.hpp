#pragma once

#include "board/data/StartLevelData.hpp"
#include "ui/BusListener.hpp"

#include <functional>

namespace HotfixModule {

class EnforceWindow;

// A pop-up's start of a level: sends the start-level request for the data's level (the loading
// mask on) and, once it is acknowledged, runs `accepted` (when given), closes the pop-up and, after
// its close, changes to the level scene with the data. Starting again replaces a start still
// waiting. Main thread only.
class LevelEntry final {
public:
    void Start(EnforceWindow& window, MatchCore::StartLevelData data, std::function<void()> accepted = {});

private:
    BusListener ack_;
};

} // namespace HotfixModule
