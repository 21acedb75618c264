/*
 * Launches the small planes of the airplane effects and reports when they are done. Each plane is
 * a component on a pooled-style effect object that is shown first and then given its source,
 * request and end callback. A group launch wraps the single launch and joins the separate endings
 * into one.
 */
#include "pieces/effects/ChildPlanes.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/pool/BaseEffect.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/runtime/LogManager.hpp"
#include "pieces/effects/AirPlaneChildProp.hpp"
#include "pieces/effects/EffectLooks.hpp"

#include <utility>

namespace MatchCore {

Engine::ComponentRef<AirPlaneChildProp> LaunchChildPlane(Square* source, Engine::Vector3 position,
    std::shared_ptr<EliminateInfo> request, std::function<void()> onEndEvent, bool isChange,
    PropType nextType, bool isSingle)
{
    BaseEffect* effect = ShowEffectAt("AirplaneChild", MatchGlobalData::LAYERMASK_ITEM, 600, position);
    AirPlaneChildProp* plane = effect ? effect->gameObject().GetComponent<AirPlaneChildProp>() : nullptr;
    // Reached when the effect could not be shown or carries no plane component. The callback still
    // runs, so a caller waiting for the end is not left hanging.
    if (!plane) {
        LogManager::LogError("AirplaneChild: no child plane to launch");
        if (onEndEvent)
            onEndEvent();
        return {};
    }
    plane->SetSceneObject(
        effect, source, std::move(request), std::move(onEndEvent), isChange, nextType, isSingle);
    return plane;
}

std::vector<Engine::ComponentRef<AirPlaneChildProp>> LaunchChildPlanes(Square* source,
    Engine::Vector3 position, int count, bool spread, bool isSingle, std::function<void()> onAllEnded)
{
    std::vector<Engine::ComponentRef<AirPlaneChildProp>> planes;
    if (count <= 0) {
        if (onAllEnded)
            onAllEnded();
        return planes;
    }
    // The counter starts at the full count because a failed launch reports its end inside the
    // loop. With three planes and the first one failing, it drops from 3 to 2 and the group goes
    // on waiting; counting up per launch would have reached zero too early.
    auto left = std::make_shared<int>(count);
    // Shared, so that all the plane callbacks refer to one function object.
    auto shared = std::make_shared<std::function<void()>>(std::move(onAllEnded));
    for (int plane = 0; plane < count; ++plane)
        planes.push_back(LaunchChildPlane(
            source, position, std::make_shared<EliminateInfo>(DestroyType::Explosion, spread, true),
            [left, shared] {
                if (--*left == 0 && *shared)
                    (*shared)();
            },
            false, PropType::None, isSingle));
    return planes;
}

} // namespace MatchCore
