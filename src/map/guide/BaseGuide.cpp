/*
 * Carries one guide from its table row through start, run and end. StartGuide puts up the mask,
 * dialog, input shield and timer, and CompleteGuide, SkipGuide, EndUnreachable and Drop each take
 * a running guide down through GuideFinish. Each of them sets _curGuideState before that call,
 * because GuideFinish reads it to decide whether the next guide is chained. PointAt ties the guide
 * button to CompleteGuide, so a press both works the target and ends the guide.
 */
#include "map/guide/BaseGuide.hpp"

#include "analytics/StatisticsManager.hpp"
#include "backend/PersistantData.hpp"
#include "backend/ResourceEvents.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Localization.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/Tools.hpp"
#include "frame/tools/TransformExt.hpp"
#include "map/guide/GuideManager.hpp"
#include "map/guide/LevelMaskManager.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"
#include "ui/UIWindow.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace HotfixModule {
namespace {

// The shield is raised and lowered under this one key, so both calls must use the same text.
constexpr const char* kGuideShield = "Guide";
constexpr float kCircleDelay = 0.1f;

std::string Lower(std::string text)
{
    // std::tolower is undefined for negative values, hence the unsigned char parameter for
    // non-ASCII bytes.
    std::transform(
        text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string WithId(const char* pattern, int id)
{
    return std::string(kGuideLog) + Engine::UI::Localization::Format(pattern, std::to_string(id));
}

} // namespace

void BaseGuide::Init(const GameDataModule::GuideData& data)
{
    guideData = data;
    // "null" in any letter case means no dialog; the position is then left unread.
    if (Lower(data.dialogContentKey) != "null") {
        isHaveDialog = true;
        _dialogKey = data.dialogContentKey;
        dialogWorldPos = Tools::StringToVec2(data.dialogWorldPosition);
    }
    _isReported = PersistantData::guideDataDict().contains(data.id);
    // A repeatable guide stays waiting even when the profile lists it. _isFinishedThisRun is not
    // set here, which keeps "done earlier" apart from "done now".
    if (!data.isRepeatTrigger && _isReported)
        _curGuideState = GuideState::Completed;
}

std::string BaseGuide::dialogContent() const
{
    return Engine::UI::Localization::Instance().GetText(_dialogKey, true);
}

std::optional<int> BaseGuide::Level(const std::vector<std::string>& params, bool lenient)
{
    if (params.empty() || params.front() == "null")
        return std::nullopt;
    const std::string& text = params.front();
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12" gives 12, while "12a" stops early and gives none, or 0
    // when lenient. An absent value or "null" gives none in both modes.
    if (ec == std::errc() && end == text.data() + text.size())
        return value;
    return lenient ? std::optional<int>(0) : std::nullopt;
}

std::vector<Engine::Vector2Int> BaseGuide::Squares(const std::vector<std::string>& params)
{
    return Tools::ToVector2IntList(params, ',');
}

void BaseGuide::StartGuide()
{
    GuideManager::Instance().StartOneGuide(*this);
    MatchCore::Statistics::StatisticsManager::Instance().StartGuide(guideData.id);
    LogManager::Log(WithId("id为{0}的引导开始了", guideData.id));
    LevelMaskManager& mask = LevelMaskManager::Instance();
    mask.SetMaskShowHide(true);
    _curGuideState = GuideState::Excuting;
    if (isHaveDialog)
        mask.ShowDialogBox(dialogWorldPos.x, dialogWorldPos.y, dialogContent());
    else
        mask.HideDialogBox();
    UIManager::SetUIShieldInputState(kGuideShield, true);
    // A limit of 0 still starts the timer; only a negative one means no limit.
    if (isHaveTimeLimit())
        _timeLimitCor = CoroutineManager::DelayToDo(static_cast<float>(guideData.timeLimit), [this] {
            // The handle is cleared first, so that GuideFinish, reached through SkipGuide, does
            // not stop the routine that is calling it.
            _timeLimitCor = {};
            if (_curGuideState == GuideState::Excuting)
                SkipGuide();
        });
}

void BaseGuide::SkipGuide()
{
    GuideManager::Instance().SkipOneGuide(*this);
    MatchCore::Statistics::StatisticsManager::Instance().FinishGuide(
        guideData.id, MatchCore::Statistics::GuideEndType::skip);
    // A skipped guide is not reported as finished: the backend would list it as done.
    if (guideData.isRepeatTrigger) {
        // Waiting instead of Completed also means that a skipped repeatable guide does not chain,
        // while a skipped one-time guide does.
        _curGuideState = GuideState::WaitExcute;
    } else {
        _curGuideState = GuideState::Completed;
        _isFinishedThisRun = true;
    }
    GuideFinish();
}

void BaseGuide::CompleteGuide()
{
    // Only a running guide can complete, so a second call, or one after the time limit, has no
    // effect.
    if (_curGuideState != GuideState::Excuting)
        return;
    GuideManager::Instance().CompleteOneGuide(*this);
    MatchCore::Statistics::StatisticsManager::Instance().FinishGuide(
        guideData.id, MatchCore::Statistics::GuideEndType::success);
    LogManager::Log(WithId("id为{0}的引导完成了", guideData.id));
    _curGuideState = GuideState::Completed;
    _isFinishedThisRun = true;
    GuideFinish();
    SendCompleteGuideMessageToServer();
}

// The kind's own cleanup comes first, while the mask and the shield are still up.
void BaseGuide::GuideFinish()
{
    BeforeGuideFinish();
    LogManager::Log(WithId("id为{0}的引导结束了", guideData.id));
    CoroutineManager::StopCoroutineHandleSafe(_timeLimitCor);
    _timeLimitCor = {};
    // A circle still waiting for its delay would otherwise appear after the mask is gone.
    CoroutineManager::StopCoroutineHandleSafe(_circleCor);
    _circleCor = {};
    UIManager::SetUIShieldInputState(kGuideShield, false);
    LevelMaskManager& mask = LevelMaskManager::Instance();
    mask.SetMaskShowHide(false);
    if (isHaveDialog)
        mask.HideDialogBox();
    // The chain test must precede the reset below: a completed repeatable guide would already be
    // waiting and would never chain.
    if (_curGuideState == GuideState::Completed)
        GuideManager::Instance().CheckNextGuide(guideData);
    if (guideData.isRepeatTrigger)
        _curGuideState = GuideState::WaitExcute;
}

void BaseGuide::SendCompleteGuideMessageToServer()
{
    // Repeatable guides pass this test and are sent after each completion.
    if (_isReported && !guideData.isRepeatTrigger)
        return;
    _isReported = true;
    FinishGuideEvent::Send({ PersistantData::userId(), guideData.id });
}

void BaseGuide::Drop()
{
    // A guide running at a restart takes its overlay, listeners and shield with it.
    if (_curGuideState == GuideState::Excuting) {
        // Leaving Excuting for WaitExcute lets GuideFinish clean up without chaining another
        // guide; nothing is reported to analytics.
        _curGuideState = GuideState::WaitExcute;
        GuideFinish();
    }
    CoroutineManager::StopCoroutineHandleSafe(_timeLimitCor);
    CoroutineManager::StopCoroutineHandleSafe(_circleCor);
    _timeLimitCor = {};
    _circleCor = {};
}

void BaseGuide::EndUnreachable(const std::string& why)
{
    LogManager::LogError(WithId("id为{0}的引导无法继续：", guideData.id) + why);
    GuideManager::Instance().SkipOneGuide(*this);
    MatchCore::Statistics::StatisticsManager::Instance().FinishGuide(
        guideData.id, MatchCore::Statistics::GuideEndType::skip);
    // Unlike SkipGuide, this returns one-time guides to waiting too and leaves _isFinishedThisRun
    // alone, though analytics still counts a skip.
    _curGuideState = GuideState::WaitExcute;
    GuideFinish();
}

Engine::Transform* BaseGuide::Node(UIWindow* window, std::string_view name)
{
    Engine::Transform* root = window ? window->transform() : nullptr;
    return root ? TransformExt::FindTransform(*root, name) : nullptr;
}

void BaseGuide::PressFor(Engine::Transform& button)
{
    Engine::GameObject& object = button.gameObject();
    // The UIButton takes precedence, so an object with both kinds is pressed once; with neither,
    // nothing happens.
    if (auto* own = object.GetComponent<UIButton>())
        own->onClick().Invoke();
    else if (auto* engine = object.GetComponent<Engine::UI::Button>())
        engine->onClick().Invoke();
}

void BaseGuide::PointAt(Engine::Transform& target, bool circleLater)
{
    LevelMaskManager& mask = LevelMaskManager::Instance();
    const Engine::Vector3 at = target.position();
    mask.ShowClickHand(at.x, at.y);
    if (circleLater) {
        // The callback holds an ObjectRef and tests it, because the target may be gone when the
        // delay ends.
        _circleCor = CoroutineManager::DelayToDo(
            kCircleDelay, [this, ref = Engine::ObjectRef(&target.gameObject())] {
                _circleCor = {};
                if (Engine::GameObject* object = ref.Get())
                    LevelMaskManager::Instance().ShowLightCircle(object->transform());
            });
    } else {
        mask.ShowLightCircle(target);
    }
    // The press runs before the completion. If it already completes the guide, the state test in
    // CompleteGuide drops the second call; if the target is gone, the guide still ends and the
    // shield does not stay up.
    mask.ShowGuideButtonAdpteBtnSize(target, [this, ref = Engine::ObjectRef(&target.gameObject())] {
        if (Engine::GameObject* object = ref.Get())
            PressFor(object->transform());
        CompleteGuide();
    });
}

// Takes down what PointAt showed, but not a circle still pending; GuideFinish stops that timer.
void BaseGuide::HidePointer()
{
    LevelMaskManager& mask = LevelMaskManager::Instance();
    mask.HideGuideButton();
    mask.HideLightCircle();
    mask.HideHand();
}

} // namespace HotfixModule
