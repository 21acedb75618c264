#include "engine/scene/ObjectRef.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"

namespace Engine {

ObjectRef::ObjectRef(const GameObject* object)
{
    if (object) {
        id_ = object->id_;
        generation_ = object->generation_;
    }
}

GameObject* ObjectRef::Get() const
{
    if (id_ == 0 || !Runtime::Exists() || !Runtime::Current().Has<SceneGraph>())
        return nullptr;
    return SceneGraph::Instance().Resolve(id_, generation_);
}

} // namespace Engine
