#pragma once

#include "engine/core/Math.hpp"

#include <memory>
#include <string_view>

namespace MatchCore {

class BaseEffect;
class CoreEntity;
class EliminateInfo;
class Square;

// What the power-up effects share for their strikes and looks. Main thread only.

// An effect's own strike request: Explosion, the pieces' destruction effect on, grass when
// `square` holds grass or `incoming` spreads it; with `takeCoverID` and an incoming request that
// has CoverID, that request's id.
std::shared_ptr<EliminateInfo> NewStrikeRequest(
    const Square& square, const std::shared_ptr<EliminateInfo>& incoming, bool takeCoverID);
// A pair effect's own strike request: Explosion, the pieces' destruction effect on, grass when
// either square (when present) holds grass; a new id, never the incoming one.
std::shared_ptr<EliminateInfo> NewPairStrikeRequest(const Square* selfSquare, const Square* otherSquare);
// With a spreading request, grass on both squares of a pair (either may be null).
void LayPairGrass(const EliminateInfo& request, Square* selfSquare, Square* otherSquare);
// The game event that counts one combo step, with the strike's kind.
void CastOneTimesEliminateCombo(const EliminateInfo& request);
// The entity's position in the scene, else its square's.
Engine::Vector3 EntityPosition(const CoreEntity& entity);
// An effect on `layer` at `position`, scale one; null when it cannot be made.
BaseEffect* ShowEffectAt(std::string_view name, std::string_view layer, int order, Engine::Vector3 position);
// A screen-distortion effect on layer "RT" (order 650) at `position`: its child "Quad" samples the
// screen copy around the position as the effect camera sees it.
BaseEffect* ShowDistortionAt(std::string_view name, Engine::Vector3 position);

} // namespace MatchCore
