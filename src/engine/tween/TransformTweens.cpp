/*
 * Builds tweens that read and write one property of a transform. The public functions differ in
 * the getter and setter members they pass to TransformTween, which creates the tween, then sets
 * its link and target. The lambdas capture a handle, not the Transform, and look the object up on
 * each call.
 */
#include "engine/tween/TransformTweens.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "engine/tween/TweenEngine.hpp"

namespace Engine {
namespace {

// A tween of one transform property through getter/setter member functions.
template <class T, class Get, class Set>
std::shared_ptr<Tweener<T>> TransformTween(Transform& transform, Get get, Set set, T end, float duration)
{
    GameObject& object = transform.gameObject();
    ObjectRef ref(&object);
    auto tween = TweenEngine::Instance().To<T>(
        [ref, get]() -> T {
            // The object may have gone since the last call, so the result is tested before use; a
            // default value stands in when there is nothing to read.
            GameObject* o = ref.Get();
            return o ? (o->transform().*get)() : T {};
        },
        [ref, set](T value) {
            if (GameObject* o = ref.Get())
                (o->transform().*set)(value);
        },
        end, duration);
    tween->SetLink(ref).SetTarget(TweenTargetOf(object));
    return tween;
}

} // namespace

TweenTarget TweenTargetOf(const GameObject& object)
{
    ObjectRef ref(&object);
    // The id fills the upper 32 bits and the generation the lower: id 3 with generation 2 gives
    // 12884901890. The cast comes before the shift so that the id is not shifted out of a narrower
    // type.
    return (static_cast<TweenTarget>(ref.id()) << 32) | ref.generation();
}

std::shared_ptr<Tweener<Vector3>> DOMove(Transform& transform, Vector3 end, float duration)
{
    return TransformTween<Vector3>(transform, &Transform::position, &Transform::SetPosition, end, duration);
}

std::shared_ptr<Tweener<Vector3>> DOLocalMove(Transform& transform, Vector3 end, float duration)
{
    return TransformTween<Vector3>(
        transform, &Transform::localPosition, &Transform::SetLocalPosition, end, duration);
}

std::shared_ptr<Tweener<Vector3>> DOScale(Transform& transform, Vector3 end, float duration)
{
    return TransformTween<Vector3>(
        transform, &Transform::localScale, &Transform::SetLocalScale, end, duration);
}

std::shared_ptr<Tweener<float>> DORotate(Transform& transform, float endDegrees, float duration)
{
    return TransformTween<float>(
        transform, &Transform::rotation, &Transform::SetRotation, endDegrees, duration);
}

} // namespace Engine
