#pragma once

#include "frame/startup/StartStep.hpp"

// The automatic login; finishes when the player's account is known.
class AutoLogin final : public StartStep {
public:
    void Execute() override;
    // Sends AutoLoginFinish, logs "自动登录成功", shows the loading window's progress, next step.
    void ExecuteFinish() override;
    const char* Name() const override { return "AutoLogin"; }
};
