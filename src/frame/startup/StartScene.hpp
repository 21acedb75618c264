#pragma once

// The start scene of the game: the names the frame answers to by name, and its persistent managers.
class StartScene final {
public:
    StartScene() = delete;

    // Registers with the current Runtime's TypeRegistry the hot-update layer's native entry points
    // and the scene controllers ("StartSceneController", "MainSceneController",
    // "GameSceneController", "TestSceneController"). Once per Runtime.
    static void RegisterTypes();
    // RegisterTypes, then the persistent managers: the hot-update launcher, GameManager and, last,
    // MacroSceneManager, which launches the game 0.2 s of game time later.
    static void Open();
};
