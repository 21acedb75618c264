#pragma once

#include "frame/startup/StartStep.hpp"

// Loads the data tables; finishes when every table is in.
class DownloadGameDatas final : public StartStep {
public:
    void Execute() override;
    // Sends LoadGameDataFinish, logs "下载游戏数据完毕！", preloads ads, shows the debug object when
    // the constant "IsDebug" is on, tells the layer the data are in, next step.
    void ExecuteFinish() override;
    const char* Name() const override { return "DownloadGameDatas"; }
};
