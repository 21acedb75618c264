#pragma once

#include "board/data/PropType.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/ComponentRef.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace MatchCore {

class AirPlaneChildProp;
class EliminateInfo;
class Square;

// Child planes launched by the airplane effects. Main thread only.

// One plane on a new "AirplaneChild" effect (layer "Item", order 600) at `position`, starting
// from `source` and striking with `request`; `onEndEvent` runs once when it has struck (or found
// no target). A single plane starts circling by itself after flyDelay; any other waits for its
// StartRotateByAnmiationEvent. Empty when the effect cannot be made; `onEndEvent` has then run.
Engine::ComponentRef<AirPlaneChildProp> LaunchChildPlane(Square* source, Engine::Vector3 position,
    std::shared_ptr<EliminateInfo> request, std::function<void()> onEndEvent, bool isChange,
    PropType nextType, bool isSingle);

// `count` planes from `source`, each with a strike request of its own (Explosion, the pieces'
// destruction effect on, grass with `spread`, an id of its own), carrying nothing. `onAllEnded`
// runs once, when the last of them has ended (at once for a count of 0 or less).
std::vector<Engine::ComponentRef<AirPlaneChildProp>> LaunchChildPlanes(Square* source,
    Engine::Vector3 position, int count, bool spread, bool isSingle, std::function<void()> onAllEnded);

} // namespace MatchCore
