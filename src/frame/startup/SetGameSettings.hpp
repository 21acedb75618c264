#pragma once

#include "frame/startup/StartStep.hpp"

// Loads the configuration when the scene holds none, then applies its start switches.
class SetGameSettings final : public StartStep {
public:
    void Execute() override;
    // Base, then "SetGameSettings Step Finish".
    void ExecuteFinish() override;
    const char* Name() const override { return "SetGameSettings"; }
};
