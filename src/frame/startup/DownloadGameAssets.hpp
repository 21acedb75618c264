#pragma once

#include "frame/startup/StartStep.hpp"

// Fetches the base asset bundles when the configuration uses bundles; otherwise passes straight on.
class DownloadGameAssets final : public StartStep {
public:
    void Execute() override;
    const char* Name() const override { return "DownloadGameAssets"; }
};
