#include "frame/tween/TweenData.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

TweenData::TweenData(Engine::Transform& targetTF_, Engine::Vector3 startPos_, Engine::Vector3 endPos_,
    float duration_, Engine::Ease easeType_, std::function<void()> onCompleted_)
    : targetTF(&targetTF_.gameObject())
    , startPos(startPos_)
    , endPos(endPos_)
    , duration(duration_)
    , easeType(easeType_)
    , onCompleted(std::move(onCompleted_))
{
    targetTF_.SetPosition(startPos);
}
