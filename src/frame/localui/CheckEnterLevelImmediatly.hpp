#pragma once

#include "frame/localui/BaseLoadStage.hpp"

// The last stage: a player who goes straight into a level waits here for the level scene
// (GameSceneLoadFinish); anyone else passes at once. Either way its end closes the loading window.
// It records no time in LoadingWindow::LoadInfoDic.
class CheckEnterLevelImmediatly final : public BaseLoadStage {
public:
    explicit CheckEnterLevelImmediatly(BaseLoadStage* previousStage);

    // With the start-up's direct-entry test (StartLevel::IsDirectEnterLevel) the base start and
    // "Enter Level"; otherwise ForceFinish.
    void StartExcute() override;

private:
    void OnGameSceneLoadFinish();
};
