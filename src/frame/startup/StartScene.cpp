#include "frame/startup/StartScene.hpp"

#include "engine/reflect/TypeRegistry.hpp"
#include "frame/hotfix/HotfixRuntimeLauncher.hpp"
#include "frame/hotfix/HotfixTypes.hpp"
#include "frame/scene/GameSceneController.hpp"
#include "frame/scene/MacroSceneManager.hpp"
#include "frame/scene/MainSceneController.hpp"
#include "frame/scene/StartSceneController.hpp"
#include "frame/scene/TestSceneController.hpp"
#include "frame/startup/GameManager.hpp"

void StartScene::RegisterTypes()
{
    HotfixTypes::Register();
    auto& registry = Engine::TypeRegistry::Instance();
    registry.RegisterType<StartSceneController>("StartSceneController");
    registry.RegisterType<MainSceneController>("MainSceneController");
    registry.RegisterType<GameSceneController>("GameSceneController");
    registry.RegisterType<TestSceneController>("TestSceneController");
}

void StartScene::Open()
{
    RegisterTypes();
    HotfixRuntimeLauncher::Instance();
    GameManager::Instance();
    MacroSceneManager::Instance();
}
