#pragma once

#include "frame/startup/StartStep.hpp"

// The first step of the restart chain.
class ReStartGame final : public StartStep {
public:
    void Execute() override;
    const char* Name() const override { return "ReStartGame"; }
};
