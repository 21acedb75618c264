#pragma once

#include "engine/bus/MessageBus.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/tween/Tweener.hpp"
#include "frame/localui/ILoginStepAnalytics.hpp"
#include "frame/localui/Stopwatch.hpp"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::UI {
class Image;
class Text;
}

// One stage of the loading window's progress bar. A stage waits for a game event and never drives
// the start-up steps: while it waits its bar creeps towards 95 % of its target; its event ends it
// (whether or not it has started: an early event ends it at once), the bar jumps to the target and
// the next stage starts; the last one closes the loading window. Handlers stay registered for the
// life of the stage, so events of a restart end their stages again. Main thread only.
class BaseLoadStage {
public:
    using ChangeProgressCallback = std::function<void(float)>;

    // Seconds of each bar tween.
    static constexpr float PROCESS_ADD_TIME = 1.f;

    // Links this stage as `previousStage`'s next one (none for the first). `stageName` is the
    // key of the stage's time in LoadingWindow::LoadInfoDic.
    BaseLoadStage(BaseLoadStage* previousStage, std::string stageName);
    // Removes the stage's handlers from the message bus.
    virtual ~BaseLoadStage();
    BaseLoadStage(const BaseLoadStage&) = delete;
    BaseLoadStage& operator=(const BaseLoadStage&) = delete;

    // Called once by the loading window with its status line, its bar, the setter of the bar
    // (LoadingWindow::ProgressChange), the stage's share of the bar (0..1) and whether the stage
    // continues from the bar's value (otherwise it restarts the bar at 0).
    void Init(Engine::UI::Text* progressText, Engine::UI::Image* progressImg,
        ChangeProgressCallback changeProgressCallback, float maxProgress, bool isContinueAdd);
    // Starts the stage: the bar from 0 (or on), aimed at its value plus the stage's share; the
    // tween towards 95 % of it; the stage's stopwatch.
    virtual void StartExcute();
    // Ends the stage when its event has arrived.
    void CheckFinish();
    // Marks the event arrived and ends the stage.
    void ForceFinish();
    // Ends the stage: kills its bar tween, sets the bar to the target and starts the next stage,
    // or, after the last one, hides the loading window.
    void LoadFinish();

    // The start-up stopwatch: made and started by the first stage, read by the stages that report
    // a login step, stopped when the map is built. One per Runtime.
    static Stopwatch& processStopwatch();

protected:
    // Adds a handler of the game event `eventName` for the life of the stage; ListenFor takes the
    // payload as a T (another payload is logged and skipped by the bus).
    void Listen(std::string_view eventName, Engine::MessageBus::Handler handler)
    {
        Keep(eventName, Engine::MessageBus::Instance().AddListener(eventName, std::move(handler)));
    }
    template <class T, class F> void ListenFor(std::string_view eventName, F&& fn)
    {
        Keep(eventName, Engine::MessageBus::Instance().AddListener<T>(eventName, std::forward<F>(fn)));
    }
    // The common handler of the stage's event: stops the stage's stopwatch, records its seconds
    // under the stage's name in LoadingWindow::LoadInfoDic, marks the event arrived, CheckFinish.
    void OnStageEvent();

    // ".  ", ".. " or "...", changing with each whole second of game time.
    std::string GetLoadingString() const;
    // Sets the status line to `text`, followed by the dot suffix when `withSuffix`.
    void SetProgressText(std::string_view text, bool withSuffix = true);
    // Reports a login step with the start-up stopwatch's milliseconds.
    static void ReportStep(ILoginStepAnalytics::Step step);

    float CurrentProgress() const;
    void ChangeProgress(float value);
    // Replaces the stage's bar tween with one from the bar's value to `target` over
    // PROCESS_ADD_TIME; `onUpdate` runs after each step has set the bar.
    std::shared_ptr<Engine::Tweener<float>> TweenProgress(
        float target, std::function<void(float)> onUpdate = {});
    void KillProgressTween();

    bool _isDataFinish = false;
    float _progressWhenStart = 0.f;
    float _targetProgress = 0.f;
    Stopwatch _stageStopWatch;

private:
    void Keep(std::string_view eventName, Engine::MessageBus::ListenerId id)
    {
        listeners_.emplace_back(std::string(eventName), id);
    }

    static constexpr std::array<const char*, 3> _loadingStringArr { ".  ", ".. ", "..." };

    std::string stageName_;
    BaseLoadStage* _nextStage = nullptr;
    Engine::ComponentRef<Engine::UI::Text> _progressText;
    Engine::ComponentRef<Engine::UI::Image> _progressImg;
    float _progressLimit = 0.f;
    std::shared_ptr<Engine::Tweener<float>> progressTween;
    bool _isContinueAdd = false;
    ChangeProgressCallback _changeProgressCallback;
    std::vector<std::pair<std::string, Engine::MessageBus::ListenerId>> listeners_;
};
