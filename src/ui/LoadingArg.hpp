#pragma once

#include <any>
#include <string>

namespace HotfixModule {

enum class ChangeSceneType : int {
    Start2Main = 0,
    Any2Game = 1,
    Game2Main = 2,
    Main2Start = 3,
    Game2Start = 4,
    Start2Start = 5,
};

// A scene change handed to GameLoadingWindow: the scene to load ("GameScene", "MainScene"), the
// data for its controller (a StartLevelData for the level scene) and whether the window shows.
struct LoadingArg {
    bool showUI = true;
    ChangeSceneType changeSceneType = ChangeSceneType::Any2Game;
    std::any data;
    std::string loadSceneName;
};

} // namespace HotfixModule
