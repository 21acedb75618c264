#pragma once

#include "frame/startup/StartStep.hpp"

// The version check and server choice; finishes when the version record is known.
class ProcessGameVersions final : public StartStep {
public:
    void Execute() override;
    // Sends GetGameVersionInfoFinish, logs "获取版本号信息完毕", next step.
    void ExecuteFinish() override;
    const char* Name() const override { return "ProcessGameVersions"; }
};
