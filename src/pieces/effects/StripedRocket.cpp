#include "pieces/effects/StripedRocket.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/eliminate/StirpEliminate.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Square.hpp"
#include "board/swap/SwitchFunction.hpp"
#include "engine/scene/Transform.hpp"
#include "pieces/effects/BasePropAction.hpp"
#include "pieces/effects/EffectLooks.hpp"

#include <cmath>
#include <utility>

namespace MatchCore {
namespace {

constexpr float kFirstWallDelay = 0.1f;
constexpr float kPassedWallDelay = 0.2f;
constexpr float kObstructEffectTime = 1.f;

const StripedAnimationData& Timings()
{
    return BoardContext::Instance().GameAnimationData().stripedAnimationData;
}

float Distance(Engine::Vector3 a, Engine::Vector3 b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

StripedRocket::StripedRocket(BaseEffect* effect, Square* original, StripedSubData subData,
    std::shared_ptr<EliminateInfo> info, std::shared_ptr<BasePropAction> owner)
    : rocketEffect(effect)
    , rocketUse_(effect ? effect->UseCount() : 0)
    , originalSquare(original)
    , stripedSubData(std::move(subData))
    , eliminateInfo(std::move(info))
    , owner_(std::move(owner))
{
    position_ = effect ? effect->transform().position() : original->GetPosition();
}

BaseEffect* StripedRocket::Effect() const
{
    BaseEffect* effect = rocketEffect.Get();
    return effect && effect->UseCount() == rocketUse_ ? effect : nullptr;
}

void StripedRocket::HideRocket()
{
    if (BaseEffect* effect = Effect())
        EffectManager::Instance().HideEffect(effect, 0.f);
    rocketEffect = nullptr;
}

Engine::Vector3 StripedRocket::Unit() const
{
    const Vector2Int step = DrillStep(stripedSubData.dir);
    return { static_cast<float>(step.x), static_cast<float>(step.y), 0.f };
}

Engine::Vector3 StripedRocket::GetSquarePos(std::size_t index) const
{
    const Square* target = stripedSubData.targets[index];
    Engine::Vector3 at = target->GetPosition();
    if (target->IsStripObstruct()) {
        const Engine::Vector3 unit = Unit();
        at = { at.x - unit.x, at.y - unit.y, at.z };
    }
    return at;
}

Engine::Vector3 StripedRocket::GetEndPos(const Square& last) const
{
    const Engine::Vector3 at = last.GetPosition();
    const Engine::Vector3 unit = Unit();
    const float beyond = Timings().destoryPos;
    return { at.x + unit.x * beyond, at.y + unit.y * beyond, at.z };
}

void StripedRocket::Start()
{
    const std::vector<StripBasePartData>& walls = stripedSubData.stripBasePartDataList;
    if (!walls.empty() && walls[0].square) {
        const StripBasePartData first = walls[0];
        const Direction direction = static_cast<Direction>(stripedSubData.dir);
        owner_->DelayToDo(
            kFirstWallDelay, [first, direction, info = eliminateInfo] { first.Strike(direction, info); });
    }
    MoveToSquare();
}

void StripedRocket::FlyTo(Engine::Vector3 end, float duration, bool hideAtEnd)
{
    position_ = end;
    BaseEffect* effect = Effect();
    if (!effect)
        return;
    std::function<void()> done;
    if (hideAtEnd)
        done = [self = shared_from_this()] { self->HideRocket(); };
    SwitchFunction::MoveLinear(effect->transform(), end, duration, std::move(done));
}

void StripedRocket::MoveToSquare()
{
    const float speed = Timings().rocketSpeed;
    if (stripedSubData.targets.empty()) {
        const Engine::Vector3 end = GetEndPos(*originalSquare);
        FlyTo(end, TravelTime(Distance(position_, end), speed), true);
        return;
    }
    if (currentIndex >= stripedSubData.targets.size())
        return;
    const std::size_t index = currentIndex++;
    Square* target = stripedSubData.targets[index];
    const bool obstruct = target->IsStripObstruct();
    const bool isLast = index + 1 == stripedSubData.targets.size();
    const Engine::Vector3 end = GetSquarePos(index);
    const float duration = TravelTime(Distance(position_, end), speed);
    if (!obstruct && index + 1 < stripedSubData.stripBasePartDataList.size()) {
        const StripBasePartData wall = stripedSubData.stripBasePartDataList[index + 1];
        if (wall.square) {
            const Direction direction = static_cast<Direction>(stripedSubData.dir);
            owner_->DelayToDo(
                kPassedWallDelay, [wall, direction, info = eliminateInfo] { wall.Strike(direction, info); });
        }
    }
    FlyTo(end, duration, false);
    owner_->DelayToDo(duration,
        [self = shared_from_this(), index, obstruct, isLast] { self->OnArrive(index, obstruct, isLast); });
}

void StripedRocket::OnArrive(std::size_t index, bool obstruct, bool isLast)
{
    Square* target = stripedSubData.targets[index];
    owner_->DelayToDo(Timings().destoryItemInterval, [self = shared_from_this(), target, obstruct] {
        auto elimination = std::make_shared<Eliminate::StirpEliminate>(self->originalSquare, obstruct,
            self->stripedSubData.dir, target, target->AirPlanePropEntity(), self->eliminateInfo);
        target->Eliminate(elimination);
    });
    if (obstruct) {
        Engine::Vector3 up = Unit();
        BaseEffect* block = ShowEffectAt("binggan_zuge", MatchGlobalData::LAYERMASK_ITEM, 600, position_);
        if (block) {
            // Its right axis along the rocket's heading.
            block->transform().SetRotation(std::atan2(up.y, up.x) * 180.f / 3.14159265f);
            EffectManager::Instance().HideEffect(block, kObstructEffectTime);
        }
        HideRocket();
        for (std::size_t beyond = index + 1; beyond < stripedSubData.targets.size(); ++beyond)
            stripedSubData.targets[beyond]->SetBlocker(false);
        return;
    }
    if (!isLast) {
        MoveToSquare();
        return;
    }
    const Engine::Vector3 end = GetEndPos(*target);
    FlyTo(end, TravelTime(Distance(position_, end), Timings().rocketSpeed), true);
}

} // namespace MatchCore
