/*
 * Collects the steps that several power-up effects have in common: building strike requests,
 * laying grass, announcing a combo and placing visual effects. The functions keep no state of
 * their own and work through the board and the manager singletons. The distortion effect builds on
 * the plain one and then feeds its material.
 */
#include "pieces/effects/EffectLooks.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/field/Square.hpp"
#include "board/pool/BaseEffect.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/render/CustomPostProMgr.hpp"
#include "frame/render/RenderManager.hpp"
#include "frame/tools/TransformExt.hpp"

namespace MatchCore {
namespace {

constexpr int kDistortionOrder = 650;

} // namespace

std::shared_ptr<EliminateInfo> NewStrikeRequest(
    const Square& square, const std::shared_ptr<EliminateInfo>& incoming, bool takeCoverID)
{
    // Grass spreads if either source says so: a bomb on bare ground still spreads it when the
    // request that set it off does.
    auto request = std::make_shared<EliminateInfo>(
        DestroyType::Explosion, square.HasGrass() || (incoming && incoming->IsSpread), true);
    // Taking over the id makes this strike count as part of the incoming elimination. Otherwise
    // the request keeps the id it was created with.
    if (takeCoverID && incoming && incoming->CoverID)
        request->SetEliminateID(incoming->ID);
    return request;
}

std::shared_ptr<EliminateInfo> NewPairStrikeRequest(const Square* selfSquare, const Square* otherSquare)
{
    // Either square is enough, and a null one counts as no grass.
    const bool spread = (selfSquare && selfSquare->CanSpreadGrassToOther())
        || (otherSquare && otherSquare->CanSpreadGrassToOther());
    return std::make_shared<EliminateInfo>(DestroyType::Explosion, spread, true);
}

void LayPairGrass(const EliminateInfo& request, Square* selfSquare, Square* otherSquare)
{
    if (!request.IsSpread)
        return;
    // Both squares get grass, including the one that had none before the pair fired.
    for (Square* square : { selfSquare, otherSquare })
        if (square)
            square->SetGrass();
}

void CastOneTimesEliminateCombo(const EliminateInfo& request)
{
    Engine::MessageBus::Instance().Broadcast(
        Native::GameEvent::CastOneTimesEliminateCombo, request.DestroyType);
}

Engine::Vector3 EntityPosition(const CoreEntity& entity)
{
    // The drawn position comes first, as a piece may be away from its square's centre. With
    // neither a transform nor a square the result is the origin.
    if (const Engine::Transform* own = entity.transform())
        return own->position();
    return entity.square() ? entity.square()->GetPosition() : Engine::Vector3 {};
}

BaseEffect* ShowEffectAt(std::string_view name, std::string_view layer, int order, Engine::Vector3 position)
{
    BaseEffect* effect = EffectManager::Instance().ShowEffect(name, layer, order);
    if (!effect)
        return nullptr;
    // Position and scale are set on every showing, so nothing left over from an earlier use of the
    // object shows through.
    effect->transform().SetPosition(position);
    effect->transform().SetLocalScale({ 1.f, 1.f, 1.f });
    return effect;
}

BaseEffect* ShowDistortionAt(std::string_view name, Engine::Vector3 position)
{
    BaseEffect* effect = ShowEffectAt(name, MatchGlobalData::LAYERMASK_RT, kDistortionOrder, position);
    if (!effect)
        return nullptr;
    Engine::Transform* quad = TransformExt::FindTransform(effect->transform(), "Quad");
    Engine::Renderer* renderer = quad ? quad->gameObject().GetComponent<Engine::Renderer>() : nullptr;
    // The effect is still returned: it is on screen, only without the material inputs set below.
    if (!renderer)
        return effect;
    Engine::Material& material = renderer->material();
    // The centre is converted to screen coordinates once, at this moment; it does not follow later
    // movement of the effect or the camera. Without an effect camera the material keeps its
    // current centre.
    if (const Engine::Camera* camera = RenderManager::Instance().EffectCamera())
        material.SetVector("_CenterPosition", camera->WorldToScreenPoint(position));
    material.SetTexture("_RenderTexture", CustomPostProMgr::Instance().RT);
    return effect;
}

} // namespace MatchCore
