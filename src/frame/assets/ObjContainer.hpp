#pragma once

#include "engine/scene/ObjectRef.hpp"
#include "frame/assets/ResourceContainer.hpp"

#include <vector>

namespace Engine {
class GameObject;
}

// The instance pool of one object template: the template (its asset) and the instances made
// from it, waiting or handed out. Instances are scene objects owned by the scene graph; the pool
// keeps checked handles to them. Main thread only.
class ObjContainer final : public ResourceContainer {
public:
    using ResourceContainer::ResourceContainer;

    // Drops the template and destroys every instance of both lists (at the end of the frame, as
    // all destruction), handed-out ones included; both lists are empty afterwards.
    void Release() override;

    // An instance for the caller, recorded as handed out: the first waiting one (instances that
    // were destroyed meanwhile are skipped and forgotten), else a new scene root made from the
    // template. Not reset: it comes back as it was returned. Null when no template is held,
    // after the error line "Asset Error: " + key.
    Engine::GameObject* Spawn();
    // Takes back an instance that Spawn handed out: it moves to the waiting list and is handed
    // out again before a new one is made. False, changing nothing, for any other object.
    bool Respawn(Engine::GameObject* obj);

    // Waiting and handed-out instances, oldest first. A handle resolves to null once its object
    // was destroyed by someone else.
    const std::vector<Engine::ObjectRef>& UseableList() const { return useable_; }
    const std::vector<Engine::ObjectRef>& UsingList() const { return using_; }

private:
    std::vector<Engine::ObjectRef> useable_;
    std::vector<Engine::ObjectRef> using_;
};
