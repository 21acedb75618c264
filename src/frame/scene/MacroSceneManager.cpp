#include "frame/scene/MacroSceneManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "frame/scene/StartSceneController.hpp"
#include "frame/startup/IAnalyticsServices.hpp"
#include "frame/startup/ServiceSlot.hpp"

void MacroSceneManager::InitByAwake()
{
    CurrentSceneCtrl_ = std::make_shared<StartSceneController>();
    pending_ = Engine::Invoker::Instance().Invoke(kLaunchDelay, [this] {
        pending_ = 0;
        LaunchGame();
    });
}

void MacroSceneManager::OnDestroy()
{
    if (pending_)
        Engine::Invoker::Instance().Cancel(pending_);
}

void MacroSceneManager::LaunchGame()
{
    if (IAnalyticsServices* analytics = ServiceSlot<IAnalyticsServices>::Get("The analytics"))
        analytics->InitStatistics();
    if (CurrentSceneCtrl_)
        CurrentSceneCtrl_->Init();
}

void MacroSceneManager::Load(std::shared_ptr<BaseSceneController> sceneController)
{
    Engine::Debug::Log("LoadScene");
    ExitCurrent();
    MakeCurrent(std::move(sceneController));
    CurrentSceneCtrl_->Init();
}

void MacroSceneManager::LoadScene(std::shared_ptr<BaseSceneController> sceneController)
{
    Engine::Debug::Log("LoadScene");
    ExitCurrent();
    Engine::SceneGraph::Instance().ReloadScene();
    if (pending_)
        Engine::Invoker::Instance().Cancel(pending_);
    pending_ = Engine::Invoker::Instance().Invoke(0.f, [this, next = std::move(sceneController)]() mutable {
        pending_ = 0;
        Engine::Debug::Log(next->SceneName);
        MakeCurrent(std::move(next));
        CurrentSceneCtrl_->Init();
    });
}

void MacroSceneManager::Restart()
{
    ExitCurrent();
    MakeCurrent(std::make_shared<StartSceneController>());
    CurrentSceneCtrl_->Reload();
}

std::optional<SceneEnum> MacroSceneManager::GetCurSceneEnum() const
{
    if (!CurrentSceneCtrl_)
        return std::nullopt;
    return CurrentSceneCtrl_->GetSceneEnum();
}

bool MacroSceneManager::IsInLevelScene() const
{
    return GetCurSceneEnum() == SceneEnum::GameScene;
}

void MacroSceneManager::MakeCurrent(std::shared_ptr<BaseSceneController> sceneController)
{
    CurrentSceneCtrl_ = std::move(sceneController);
}

void MacroSceneManager::ExitCurrent()
{
    // Held here: Exit may switch scenes itself.
    if (std::shared_ptr<BaseSceneController> current = CurrentSceneCtrl_)
        current->Exit();
}
