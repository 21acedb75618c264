#pragma once

#include "engine/invoke/Invoker.hpp"
#include "frame/startup/StartStep.hpp"

// Asks the ads for a splash ad at "APPAtart" and goes on when it has finished. Before the player
// has accepted the privacy terms (no "CheckPrivacy" preference) the splash is asked for once more
// 2 s later. The step goes on when the ad reports its end or, at the latest, kLongestWaitSeconds
// after it started, so a splash that never answers cannot hold up the start. Without splash ads
// (no analytics, or a server that wants none) it goes on at once.
class ShowSplashAd final : public StartStep {
public:
    static constexpr float kSecondAskSeconds = 2.f;
    static constexpr float kLongestWaitSeconds = 5.f;

    void Execute() override;
    // Once: later finishes do nothing.
    void ExecuteFinish() override;
    const char* Name() const override { return "ShowSplashAd"; }

private:
    Engine::Invoker::InvokeId secondAsk_ = 0;
    Engine::Invoker::InvokeId longestWait_ = 0;
    bool finished_ = false;
};
