#pragma once

#include "frame/localui/BaseLoadStage.hpp"

// A stage that ends on one game event and shows one status line: the version, login, hot-update
// code, data-table, player-information and asset-loading stages of the loading window.
class EventLoadStage final : public BaseLoadStage {
public:
    struct Description {
        const char* stageName; // the stage's name in LoadingWindow::LoadInfoDic
        const char* eventName; // the game event that ends it
        const char* statusLine;
        bool withSuffix = true; // the status line is followed by the dot suffix
        ILoginStepAnalytics::Step step = nullptr; // reported at the start, when set
        bool startsProcessStopwatch = false; // the first stage starts the start-up stopwatch anew
    };

    // Listens for the description's event; `description` is copied.
    EventLoadStage(BaseLoadStage* previousStage, const Description& description);

    // The base start, then (as described) the start-up stopwatch, the login step and the line.
    void StartExcute() override;

private:
    Description description_;
};
