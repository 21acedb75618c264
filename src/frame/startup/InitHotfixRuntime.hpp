#pragma once

#include "frame/startup/StartStep.hpp"

// Connects the hot-update layer's pump to the launcher.
class InitHotfixRuntime final : public StartStep {
public:
    void Execute() override;
    // Sends LoadDllFinish, logs "加载热更代码DLL完毕", next step.
    void ExecuteFinish() override;
    const char* Name() const override { return "InitHotfixRuntime"; }
};
