#include "engine/scene/Component.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"

#include <cassert>

namespace Engine {

GameObject& Component::gameObject() const
{
    assert(gameObject_ && "a component has no object before AddComponent attaches it");
    return *gameObject_;
}

Transform& Component::transform() const
{
    return gameObject().transform();
}

void Component::SetEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (gameObject_)
        gameObject_->scene().SyncComponent(*this);
}

} // namespace Engine
