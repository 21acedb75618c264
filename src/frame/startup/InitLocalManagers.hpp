#pragma once

#include "frame/startup/StartStep.hpp"

// The managers that exist before the hot-update layer: store channel, local windows, log switch, ads, login
// and the player profile.
class InitLocalManagers final : public StartStep {
public:
    void Execute() override;
    // The next step only: no finish callback.
    void ExecuteFinish() override;
    const char* Name() const override { return "InitLocalManagers"; }
};
