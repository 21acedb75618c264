#pragma once

#include "frame/startup/StartStep.hpp"

// The end of the common part of both chains.
class StartGame final : public StartStep {
public:
    void Execute() override;
    // Base, then sends LoadAssets and sets GameManager.IsAllStepExcuteFinish.
    void ExecuteFinish() override;
    const char* Name() const override { return "StartGame"; }
};
