#include "frame/startup/StartStep.hpp"

#include "engine/core/CallGuarded.hpp"
#include "engine/core/Log.hpp"
#include "frame/startup/GameManager.hpp"

void StartStep::ExecuteFinish()
{
    if (FinishCallBack)
        FinishCallBack();
    DoNextStep();
}

void StartStep::DoNextStep()
{
    if (nextStep) {
        // Held here: a step's work may replace the chain.
        std::shared_ptr<StartStep> next = nextStep;
        next->Run();
        return;
    }
    Engine::Debug::Log("游戏启动完毕");
    GameManager::Instance().IsInited = true;
}

void StartStep::Run()
{
    Engine::CallGuarded([this] { Execute(); }, [this] { return std::string(Name()) + ".Execute"; });
}

StartStep::Callback StartStep::FinishAction()
{
    std::shared_ptr<StartStep> self = shared_from_this();
    return [self] {
        Engine::CallGuarded(
            [&] { self->ExecuteFinish(); }, [&] { return std::string(self->Name()) + ".ExecuteFinish"; });
    };
}
