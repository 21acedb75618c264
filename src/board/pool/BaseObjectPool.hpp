#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
struct ObjectTemplate;
} // namespace Engine

namespace MatchCore {

class BaseEffect;

// The pool of one object template: the objects handed out and those waiting for reuse. An object
// is in at most one of the two lists. The lists keep the order in which objects joined them, and
// the first waiting object is the next one handed out. There is no upper bound: with none
// waiting, a new instance is made. Objects are scene objects owned by the scene graph; the pool
// keeps checked handles and forgets any that were destroyed by someone else. Main thread only.
class BaseObjectPool final {
public:
    // Creates the holder object named after `key` under `poolRoot` (null: a scene root) and loads
    // the template through the asset loader; a missing template logs "{key} 未找到该预制体" and the
    // pool keeps none.
    BaseObjectPool(std::string key, Engine::GameObject* poolRoot);
    BaseObjectPool(const BaseObjectPool&) = delete;
    BaseObjectPool& operator=(const BaseObjectPool&) = delete;

    const std::string& key() const { return key_; }
    Engine::GameObject* baseObjectsRoot() const { return baseObjectsRoot_.Get(); }
    bool HasTemplate() const { return instance_ != nullptr; }

    // The first waiting object, or a new instance under the holder (its BaseEffect given this
    // key); recorded as handed out. Not initialised: the caller calls Init. Null without a
    // template, or when the template's root has no BaseEffect (logged; the instance is destroyed).
    BaseEffect* GetObject();
    // Hides the object (BaseEffect::Relase), parents it under the holder and records it as waiting.
    void HideObject(BaseEffect& effect);
    // Hides every object handed out; all of them then wait.
    void HideSpawnObjects();
    // Destroys the scene object of every object of both lists (at the end of the frame) and
    // empties both.
    void DestoryAllObjects();

    const std::vector<Engine::ComponentRef<BaseEffect>>& spawnObjects() const { return spawnObjects_; }
    const std::vector<Engine::ComponentRef<BaseEffect>>& disspawnObjects() const { return disspawnObjects_; }

private:
    std::string key_;
    Engine::ObjectRef baseObjectsRoot_;
    std::shared_ptr<const Engine::ObjectTemplate> instance_;
    std::vector<Engine::ComponentRef<BaseEffect>> spawnObjects_;
    std::vector<Engine::ComponentRef<BaseEffect>> disspawnObjects_;
};

} // namespace MatchCore
