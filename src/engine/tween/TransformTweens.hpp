#pragma once

#include "engine/core/Math.hpp"
#include "engine/tween/Tweener.hpp"

#include <memory>

namespace Engine {

class GameObject;
class Transform;

// Tween shortcuts on a transform, made on the TweenEngine. Each holds its object by ObjectRef
// (SetLink), so a tween whose object is destroyed kills itself quietly, and each is targeted at
// its object (TweenTargetOf), so TweenEngine::Kill(TweenTargetOf(object)) stops them all.
// Durations are in seconds; rotations in degrees about z.

// The tween target of a scene object: its handle's id and generation.
TweenTarget TweenTargetOf(const GameObject& object);

// World position.
std::shared_ptr<Tweener<Vector3>> DOMove(Transform& transform, Vector3 end, float duration);
// Position relative to the parent.
std::shared_ptr<Tweener<Vector3>> DOLocalMove(Transform& transform, Vector3 end, float duration);
// Local scale.
std::shared_ptr<Tweener<Vector3>> DOScale(Transform& transform, Vector3 end, float duration);
// World rotation about z; not wrapped, so 0 to 720 turns twice.
std::shared_ptr<Tweener<float>> DORotate(Transform& transform, float endDegrees, float duration);

} // namespace Engine
