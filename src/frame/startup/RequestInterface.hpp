#pragma once

#include "frame/startup/StartStep.hpp"

// Runs the start-up request batch; finishes when it has ended.
class RequestInterface final : public StartStep {
public:
    void Execute() override;
    // Sends GetUserInfoFinish, base (the later steps that complete at once run here), then, on the
    // first run only, the lives, buffs and guides.
    void ExecuteFinish() override;
    const char* Name() const override { return "RequestInterface"; }
};
