#include "board/winafteraward/WinAfterAwardOperation.hpp"

#include "board/data/CoreTool.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/level/CoreManager.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/score/RemainStepScoreArgs.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/routine/RoutineWaits.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/tween/TweenManager.hpp"

#include <algorithm>
#include <memory>
#include <vector>

namespace MatchCore::WinAfterAward {

namespace {

constexpr int kArrivalGlowOrder = MatchGlobalData::SortingOrder_Effect + 1;

const WinAfterAwardAnimationData& Timings()
{
    return BoardContext::Instance().GameAnimationData().winAfterAwardAnimationData;
}

std::shared_ptr<EliminateInfo> PieceStrike()
{
    return std::make_shared<EliminateInfo>(DestroyType::Normal, false, true);
}

bool CanTakeRocket(BaseFairy& fairy)
{
    const Square* square = fairy.square();
    return square && !square->IsBlocking() && fairy.CanDestroy() && square->IsFairyVisible()
        && !square->HasChain();
}

// The piece on `target` becomes the rocket and scores as a move left and as a bonus power-up.
void ChangeIntoRocket(Square& target, PropType kind)
{
    const std::shared_ptr<BaseProp> prop = target.ChangeFairyType(kind, false);
    if (!prop)
        return;
    Engine::MessageBus& bus = Engine::MessageBus::Instance();
    RemainStepScoreArgs args;
    args.Centity = prop;
    bus.Broadcast(Native::GameEvent::GetRemainStepConvertPropScore, std::move(args));
    bus.Broadcast(Native::GameEvent::GetCombineScoreAfterRewardState, prop);
}

// The rocket's arrival, by a delayed call or a tween's end: the square is held by a checked handle,
// and a board cleared meanwhile gets nothing.
void Arrive(const CheckedRef<Square>& square, PropType kind)
{
    Square* target = square.Get();
    if (!target)
        return;
    if (BaseEffect* glow = EffectManager::Instance().ShowEffect(
            "jiesuan_tuowei_bushu_guang", MatchGlobalData::LAYERMASK_ITEM, kArrivalGlowOrder)) {
        glow->transform().SetPosition(target->GetPosition());
        for (Engine::Renderer* renderer : glow->gameObject().GetComponentsInChildren<Engine::Renderer>(true))
            renderer->SetSortingOrder(kArrivalGlowOrder);
    }
    CoroutineManager::DelayToDo(Timings().changeDelay, [square, kind] {
        if (Square* alive = square.Get())
            ChangeIntoRocket(*alive, kind);
    });
}

} // namespace

void WinAfterAwardOperation::Start(Field& field)
{
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::InterruptScoreCombo);
    _field = &field;
    _curExecutePropCount = 0;
    Award();
}

void WinAfterAwardOperation::Award()
{
    CoroutineManager::StartCoroutineHandleSafe(AwardRoutine());
}

Engine::Routine WinAfterAwardOperation::AwardRoutine()
{
    _winAfterAwardState = WinAfterAwardState::NoPlay;
    CoreManager& core = CoreManager::Instance();
    std::vector<std::shared_ptr<BaseFairy>> candidates;
    if (_field)
        for (std::shared_ptr<BaseFairy>& fairy : _field->GetAllFairy())
            if (CanTakeRocket(*fairy))
                candidates.push_back(std::move(fairy));
    const bool noCandidate = candidates.empty();
    // Held across the waits: a board cleared meanwhile leaves nothing to strike.
    std::vector<CheckedRef<Square>> chosen;
    while (static_cast<int>(chosen.size()) < core.Limit() && !candidates.empty()) {
        const auto at = candidates.begin() + RandomSeed::Range(0, static_cast<int>(candidates.size()));
        chosen.push_back((*at)->square());
        candidates.erase(at);
    }

    const Engine::Vector2 counter = core.GetLimitUIPos();
    const Engine::Vector3 start { counter.x, counter.y, 0.f };
    float longest = 0.f;
    for (const CheckedRef<Square>& target : chosen) {
        Square* square = target.Get();
        if (!square)
            co_return;
        longest = std::max(longest, TweenRaycastLine(start, *square, CoreTool::RandomStrip()));
        core.AddLimit(-1);
        auto interval = Engine::WaitForSeconds(Timings().interval);
        co_await interval;
    }
    auto land = Engine::WaitForSeconds(longest + Timings().changeDelay);
    co_await land;

    const std::shared_ptr<EliminateInfo> strike = PieceStrike();
    for (const CheckedRef<Square>& target : chosen)
        if (Square* square = target.Get())
            square->Eliminate(strike);
    // With moves left but no piece to take them the stage would never end: the power-ups fire.
    if (core.Limit() <= 0 || noCandidate) {
        _winAfterAwardState = WinAfterAwardState::Prop;
        Engine::MessageBus::Instance().Broadcast(Native::GameEvent::ShowSkipWinAnimBtn);
    } else {
        _winAfterAwardState = WinAfterAwardState::Award;
    }
    core.StartCheckFallEndEvent(true, true);
}

bool WinAfterAwardOperation::Prop(Field& field)
{
    const std::vector<std::shared_ptr<BaseProp>> props = field.GetAllProp(true);
    const std::shared_ptr<EliminateInfo> strike = PieceStrike();
    for (const std::shared_ptr<BaseProp>& prop : props)
        if (Square* square = prop->square())
            square->Eliminate(strike);
    ++_curExecutePropCount;
    if (!props.empty() && _curExecutePropCount < kMaxExecutePropCount)
        return false;
    _winAfterAwardState = WinAfterAwardState::NoPlay;
    return true;
}

void WinAfterAwardOperation::Clear()
{
    _winAfterAwardState = WinAfterAwardState::NoPlay;
    _field = nullptr;
}

float WinAfterAwardOperation::TweenRaycastLine(Engine::Vector3 start, Square& target, PropType kind)
{
    const Engine::Vector3 end = target.GetPosition();
    const float duration = Engine::Vector3::Distance({ start.x, start.y, 0.f }, end) / Timings().speed;
    AudioManager::Instance().PlayOneShot("LightningSpin_comp");
    BaseEffect* trail = EffectManager::Instance().ShowEffect(
        "jiesuan_tuowei_bushu", MatchGlobalData::LAYERMASK_ITEM, MatchGlobalData::SortingOrder_Effect);
    if (!trail) {
        // Without the trail's look the rocket still arrives.
        CoroutineManager::DelayToDo(
            duration, [square = CheckedRef<Square>(&target), kind] { Arrive(square, kind); });
        return duration;
    }
    trail->transform().SetPosition(start);
    const Engine::ComponentRef<BaseEffect> flying(trail);
    TweenManager::Move(
        trail->transform(), end, duration, 0.f, {},
        [flying, square = CheckedRef<Square>(&target), kind] {
            if (BaseEffect* effect = flying.Get())
                EffectManager::Instance().HideEffect(effect, 0.f);
            Arrive(square, kind);
        },
        {}, Engine::Ease::Linear);
    return duration;
}

} // namespace MatchCore::WinAfterAward
