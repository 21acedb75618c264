#pragma once

enum class SceneEnum { StartScene = 0, MainScene = 1, GameScene = 2 };
