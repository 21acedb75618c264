#pragma once

#include "engine/core/Math.hpp"
#include "engine/core/Vector2Int.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "frame/data/GuideDataSet.hpp"
#include "map/guide/GuideTypes.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace HotfixModule {

class UIWindow;

// One tutorial guide, made from one guide table row. It waits for the hook of its kind, tests its
// own conditions there and starts; while it runs it dims the screen, shields the windows' input
// and waits for the player's action (or its time limit); then it reports and may chain the next
// guide. Kinds override the hook they react to, their start and BeforeGuideFinish. Owned by the
// GuideManager; main thread only.
class BaseGuide {
public:
    virtual ~BaseGuide() = default;
    BaseGuide() = default;
    BaseGuide(const BaseGuide&) = delete;
    BaseGuide& operator=(const BaseGuide&) = delete;

    // Keeps the row, reads its dialog and takes the state the profile's finished guides give it.
    virtual void Init(const GameDataModule::GuideData& data);
    // Hints off, analytics, the dim layer, the dialog, the "Guide" input shield and the time limit;
    // the kind then adds its spotlights, hand and guide button.
    virtual void StartGuide();
    // Only from the time limit: reported to analytics as skipped, not to the backend.
    virtual void SkipGuide();
    // The player made the guided action: analytics, the finish (and the chain), the backend.
    virtual void CompleteGuide();
    // The kind removes its overlay parts and listeners.
    virtual void BeforeGuideFinish() { }
    virtual void GuideFinish();
    // The hooks: a level began (its level file id), a window is being shown, a window's show
    // animation ended, the main screen is back and ready.
    virtual void OnEnterLevel(int /*levelAssetId*/) { }
    virtual void OnOpenUIWindowFinish(UIWindow* /*window*/) { }
    virtual void OnOpenUIWindow(UIWindow* /*window*/) { }
    virtual void OnReturnMapAndCanOperation() { }

    const GameDataModule::GuideData& GuideData() const { return guideData; }
    GuideState CurGuideState() const { return _curGuideState; }
    bool isHaveTimeLimit() const { return guideData.timeLimit >= 0; }
    bool IsRepeat() const { return guideData.isRepeatTrigger; }
    // Completed or skipped in this run (not only marked done by the profile): never started again.
    bool IsFinishedThisRun() const { return _isFinishedThisRun && !guideData.isRepeatTrigger; }
    // The dialog's localised text; the key itself when the language lacks it.
    std::string dialogContent() const;
    // The guide-completed request to the backend; a non-repeatable guide is reported once.
    void SendCompleteGuideMessageToServer();
    // Ends a running guide without completing it and stops its timers; the manager calls it
    // before it drops the guide.
    void Drop();

    // Parameter readers. `Level` reads params1[0]: none when absent or "null"; a strict read
    // gives none for any other non-number, a lenient one 0.
    static std::optional<int> Level(const std::vector<std::string>& params, bool lenient);
    static std::vector<Engine::Vector2Int> Squares(const std::vector<std::string>& params);

protected:
    // A guide whose target is not there ends with a logged line instead of keeping the shield;
    // it goes back to waiting, so a later hook can start it.
    void EndUnreachable(const std::string& why);
    // The target button of a window by its template node name, or null.
    static Engine::Transform* Node(UIWindow* window, std::string_view name);
    // Presses a button (a UIButton or an engine button) for the player.
    static void PressFor(Engine::Transform& button);
    // The circle, the tapping hand and the guide button on `target`; the press presses it for
    // the player and then completes.
    void PointAt(Engine::Transform& target, bool circleLater);
    void HidePointer();

    GameDataModule::GuideData guideData;
    GuideState _curGuideState = GuideState::WaitExcute;
    bool isHaveDialog = false;
    std::string _dialogKey;
    Engine::Vector2 dialogWorldPos;
    Engine::RoutineHandle _timeLimitCor;
    Engine::RoutineHandle _circleCor;
    bool _isFinishedThisRun = false;
    bool _isReported = false;
};

} // namespace HotfixModule
