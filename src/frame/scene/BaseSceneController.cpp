#include "frame/scene/BaseSceneController.hpp"

#include "engine/reflect/InvokeError.hpp"
#include "engine/reflect/TypeRegistry.hpp"
#include "frame/runtime/LogManager.hpp"

std::shared_ptr<BaseSceneController> BaseSceneController::CreateByName(const std::string& sceneName)
{
    const std::string typeName = sceneName + "Controller";
    std::shared_ptr<BaseSceneController> controller;
    try {
        controller = std::dynamic_pointer_cast<BaseSceneController>(
            Engine::TypeRegistry::Instance().Create(typeName));
    } catch (const Engine::InvokeError& error) {
        LogManager::LogError(std::string("No scene controller: ") + error.what());
        return nullptr;
    }
    if (!controller)
        LogManager::LogError(typeName + " is not a scene controller");
    return controller;
}

void BaseSceneController::ShowSceneWhenReady()
{
    InitSceneFinish = Later(&BaseSceneController::ShowScene);
}
