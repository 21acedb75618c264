#include "frame/localui/CheckEnterLevelImmediatly.hpp"

#include "frame/events/Native/GameEvent.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/startup/StartLevel.hpp"

CheckEnterLevelImmediatly::CheckEnterLevelImmediatly(BaseLoadStage* previousStage)
    : BaseLoadStage(previousStage, "CheckEnterLevelImmediatly")
{
    Listen(Native::GameEvent::GameSceneLoadFinish, [this](const std::any&) { OnGameSceneLoadFinish(); });
}

void CheckEnterLevelImmediatly::StartExcute()
{
    LogManager::Log("<color=red>开始生成关卡</color>");
    if (!StartLevel::IsDirectEnterLevel()) {
        ForceFinish();
        return;
    }
    BaseLoadStage::StartExcute();
    SetProgressText("Enter Level");
}

void CheckEnterLevelImmediatly::OnGameSceneLoadFinish()
{
    LogManager::Log("<color=red>关卡加载结束准备进入关卡</color>");
    _isDataFinish = true;
    ChangeProgress(1.f);
    CheckFinish();
}
