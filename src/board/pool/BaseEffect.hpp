#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Engine {
class Animation;
class Animator;
class ComponentFactory;
class ParticleSystem;
class Renderer;
class TrailRenderer;
} // namespace Engine

namespace MatchCore {

// The scene component on the root of every pooled template (board objects and effects). Shown
// by Init, hidden by Relase: a hidden object stays active, its listed objects parked on the
// render layer "Unrender", its particles, trails and animations stopped. The renderers, trails,
// particle systems, animators and legacy animations it drives are those of its object and
// everything below it, inactive ones included, as the template made them. Owned by its scene
// object; the pools keep checked handles to it.
class BaseEffect final : public Engine::Component {
public:
    // The pool key it came from; set by the pool that made it and never changed.
    const std::string& key() const { return key_; }
    void SetKey(std::string key) { key_ = std::move(key); }
    // Whether each Init schedules the object's own return to its pool after `delay` seconds.
    bool autoRelase() const { return autoRelase_; }
    float delay() const { return delay_; }
    // How many times Init ran; a delayed hand-back made for one use leaves later uses alone.
    int UseCount() const { return useCount_; }
    // The objects whose render layer SetLayer switches.
    const std::vector<Engine::ObjectRef>& layerObjects() const { return layerObjects_; }

    // SetLayer with `layer` (a render layer number).
    void PreLoad(int layer);
    void SetLayer(int layer);
    // Prepares the object for showing, in this order: SetLayer unless `layer` is -1, the
    // automatic return when autoRelase is set, every legacy animation enabled and played, every
    // animator enabled and restarted (its object deactivated and activated again), every particle
    // system played, and the object activated. `order` is not applied.
    void Init(int layer, int order);
    // Hands the object back to its pool `delay` game seconds from now (EffectManager::HideEffect).
    void AutoRecycle();
    // Restarts the visuals: clears every trail, then clears and plays every particle system.
    void Show();
    // Moves the renderers' sorting orders so that the lowest is `order`, keeping their offsets.
    void SetRendererOrder(int order);
    // Parks the object at (farAway.x, farAway.y, 0).
    void SetAway();
    // Hides the object: kills the tweens on it without completing them, clears the trails, stops
    // the particle systems and clears their particles, disables and stops the legacy animations,
    // disables the animators, and moves the listed objects to the layer "Unrender". Called by the
    // pool when the object is handed back.
    void Relase();

    // Registers "BaseEffect" for templates. Fields (all optional): "autoRelase" (true), "delay"
    // (seconds, 3), "farAway" ([x, y], (1000, 0)), "layerObjects" (paths below the object, "" for
    // the object itself; a path that names no object is logged).
    static void RegisterTemplateType(Engine::ComponentFactory& factory);

protected:
    void Awake() override;

private:
    std::string key_;
    bool autoRelase_ = true;
    float delay_ = 3.f;
    Engine::Vector2 farAway_ { 1000.f, 0.f };
    std::vector<std::string> layerObjectPaths_;
    std::vector<Engine::ObjectRef> layerObjects_;
    std::vector<Engine::ComponentRef<Engine::Renderer>> renderers_;
    std::vector<Engine::ComponentRef<Engine::TrailRenderer>> trailRenderers_;
    std::vector<Engine::ComponentRef<Engine::ParticleSystem>> particleSystems_;
    std::vector<Engine::ComponentRef<Engine::Animator>> animators_;
    std::vector<Engine::ComponentRef<Engine::Animation>> animations_;
    int useCount_ = 0;
};

} // namespace MatchCore
