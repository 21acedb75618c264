#include "engine/scene/ObjectRef.hpp"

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
    const SceneGraph* scene = SceneGraph::Current();
    return scene ? scene->Resolve(id_, generation_) : nullptr;
}

} // namespace Engine
