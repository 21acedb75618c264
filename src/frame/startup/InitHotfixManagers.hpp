#pragma once

#include "frame/startup/StartStep.hpp"

// Runs the hot-update layer's global managers' start-up.
class InitHotfixManagers final : public StartStep {
public:
    void Execute() override;
    const char* Name() const override { return "InitHotfixManagers"; }
};
