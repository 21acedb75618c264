#pragma once

#include <functional>
#include <memory>
#include <string>

// One link of the start-up chain. A chain is built front to back with Chain (each step made after
// its predecessor becomes that one's next step) and run by Execute of its first step. Steps are
// shared: each is held by its predecessor and by whatever service holds its finish (FinishAction),
// so nothing needs to keep a chain once it runs. Main thread only.
class StartStep : public std::enable_shared_from_this<StartStep> {
public:
    using Callback = std::function<void()>;

    virtual ~StartStep() = default;

    // A new T linked after `previousStep` (none for the first step), carrying `finishCallBack`.
    template <class T>
    static std::shared_ptr<T> Chain(
        const std::shared_ptr<StartStep>& previousStep, Callback finishCallBack = {})
    {
        auto step = std::make_shared<T>();
        step->FinishCallBack = std::move(finishCallBack);
        if (previousStep)
            previousStep->nextStep = step;
        return step;
    }

    std::shared_ptr<StartStep> nextStep;
    Callback FinishCallBack;

    // The step's work; it ends by calling ExecuteFinish, at once or through FinishAction.
    virtual void Execute() { }
    // Base form: FinishCallBack when set, then DoNextStep. Everything after the step, later steps
    // included, runs inside it.
    virtual void ExecuteFinish();
    // Execute of the next step inside the step boundary (an exception is logged there and the
    // chain stays at that step); at the end of the chain logs "游戏启动完毕" and sets
    // GameManager.IsInited.
    void DoNextStep();

    // This step's name for log lines.
    virtual const char* Name() const = 0;

    // Runs Execute inside the step boundary.
    void Run();

protected:
    // ExecuteFinish of this step as a completion callback for an asynchronous service: it keeps
    // the step alive and runs inside the step boundary.
    Callback FinishAction();
};
