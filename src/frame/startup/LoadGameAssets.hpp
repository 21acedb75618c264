#pragma once

#include "frame/startup/StartStep.hpp"

// Language, atlases and the level table's A/B group.
class LoadGameAssets final : public StartStep {
public:
    void Execute() override;
    const char* Name() const override { return "LoadGameAssets"; }
};
