#include "pieces/effects/StripedDrill.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Square.hpp"
#include "board/pool/BaseEffect.hpp"
#include "engine/anim/TrailRenderer.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "pieces/effects/BasePropAction.hpp"
#include "pieces/effects/EffectLooks.hpp"
#include "pieces/effects/StripedRocket.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace MatchCore {
namespace {

constexpr int kEffectOrder = 600;
constexpr int kRocketOrderRaise = 10;

const StripedAnimationData& Timings()
{
    return BoardContext::Instance().GameAnimationData().stripedAnimationData;
}

} // namespace

Engine::Vector3 StripedDrill::GetRocketDir(DrillDirection dir)
{
    const Vector2Int step = DrillStep(dir);
    return { static_cast<float>(step.x), static_cast<float>(step.y), 0.f };
}

float StripedDrill::ExecuteEffect(BasePropAction& owner, std::string_view explodeEffect, Square* center,
    const StripedData& data, const std::shared_ptr<EliminateInfo>& request, float genRocketDelay,
    std::string_view rocketEffectName)
{
    if (!explodeEffect.empty())
        ShowEffectAt(explodeEffect, MatchGlobalData::LAYERMASK_ITEM, kEffectOrder, center->GetPosition());
    float longest = 0.f;
    for (const StripedSubData& sub : data.stripedSubDatas) {
        auto rocketRequest = std::make_shared<EliminateInfo>(request->DestroyType, request->IsSpread, true);
        rocketRequest->SetEliminateID(request->ID);
        longest = std::max(longest,
            ExecuteEffectRocket(owner, center, sub, rocketRequest, genRocketDelay, rocketEffectName));
    }
    return longest;
}

float StripedDrill::ExecuteEffectRocket(BasePropAction& owner, Square* center, const StripedSubData& sub,
    const std::shared_ptr<EliminateInfo>& request, float genRocketDelay, std::string_view rocketEffectName)
{
    const StripedAnimationData& timings = Timings();
    const std::shared_ptr<BasePropAction> hold = owner.shared_from_this();
    owner.DelayToDo(genRocketDelay, [hold, center, sub, request, name = std::string(rocketEffectName)] {
        BaseEffect* effect = GenRocketEffectObj(name, center, sub.dir);
        hold->DelayToDo(Timings().itemDestoryStartDelay, [hold, effect, center, sub, request] {
            std::make_shared<StripedRocket>(effect, center, sub, request, hold)->Start();
        });
    });
    return genRocketDelay + timings.itemDestoryStartDelay
        + timings.destoryItemInterval * static_cast<float>(sub.targets.size()) + timings.pushAroundDuration;
}

BaseEffect* StripedDrill::GenRocketEffectObj(std::string_view name, Square* center, DrillDirection dir)
{
    BaseEffect* effect
        = ShowEffectAt(name, MatchGlobalData::LAYERMASK_ITEM, kEffectOrder, center->GetPosition());
    if (!effect)
        return nullptr;
    // Its up axis along the direction.
    const Engine::Vector3 up = GetRocketDir(dir);
    effect->transform().SetRotation(std::atan2(-up.x, up.y) * 180.f / 3.14159265f);
    for (Engine::Renderer* renderer : effect->gameObject().GetComponentsInChildren<Engine::Renderer>(true))
        renderer->SetSortingOrder(renderer->sortingOrder() + kRocketOrderRaise);
    for (Engine::TrailRenderer* trail :
        effect->gameObject().GetComponentsInChildren<Engine::TrailRenderer>(true))
        trail->Clear();
    return effect;
}

} // namespace MatchCore
