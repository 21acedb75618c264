#include "board/pool/BaseEffect.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/effects/EffectManager.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/ParticleSystem.hpp"
#include "engine/anim/TrailRenderer.hpp"
#include "engine/json/JsonRecord.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Layers.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenEngine.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/Tools.hpp"

namespace MatchCore {
namespace {

template <class T> std::vector<Engine::ComponentRef<T>> ComponentsBelow(const Engine::GameObject& root)
{
    std::vector<Engine::ComponentRef<T>> found;
    for (T* component : root.GetComponentsInChildren<T>(true))
        found.emplace_back(component);
    return found;
}

// Calls `action` on every component of `list` that still exists.
template <class T, class Action> void ForEach(const std::vector<Engine::ComponentRef<T>>& list, Action action)
{
    for (const auto& ref : list)
        if (T* component = ref.Get())
            action(*component);
}

} // namespace

void BaseEffect::Awake()
{
    layerObjects_.clear();
    for (const std::string& path : layerObjectPaths_) {
        Engine::Transform* found = path.empty() ? &transform() : transform().Find(path);
        if (found)
            layerObjects_.emplace_back(&found->gameObject());
        else
            LogManager::LogError(
                gameObject().name() + ": BaseEffect: no object at layerObjects path \"" + path + "\"");
    }
    renderers_ = ComponentsBelow<Engine::Renderer>(gameObject());
    trailRenderers_ = ComponentsBelow<Engine::TrailRenderer>(gameObject());
    particleSystems_ = ComponentsBelow<Engine::ParticleSystem>(gameObject());
    animators_ = ComponentsBelow<Engine::Animator>(gameObject());
    animations_ = ComponentsBelow<Engine::Animation>(gameObject());
}

void BaseEffect::PreLoad(int layer)
{
    SetLayer(layer);
}

void BaseEffect::SetLayer(int layer)
{
    for (const Engine::ObjectRef& ref : layerObjects_)
        if (Engine::GameObject* object = ref.Get())
            object->SetLayer(layer);
}

void BaseEffect::Init(int layer, int)
{
    ++useCount_;
    if (layer != -1)
        SetLayer(layer);
    if (autoRelase_)
        AutoRecycle();
    ForEach(animations_, [](Engine::Animation& animation) {
        animation.SetEnabled(true);
        animation.Play();
    });
    ForEach(animators_, [](Engine::Animator& animator) {
        animator.SetEnabled(true);
        animator.gameObject().SetActive(false);
        animator.gameObject().SetActive(true);
    });
    ForEach(particleSystems_, [](Engine::ParticleSystem& particles) { particles.Play(false); });
    gameObject().SetActive(true);
}

void BaseEffect::Show()
{
    ForEach(trailRenderers_, [](Engine::TrailRenderer& trail) { trail.Clear(); });
    ForEach(particleSystems_, [](Engine::ParticleSystem& particles) {
        particles.Clear(false);
        particles.Play(false);
    });
}

void BaseEffect::SetRendererOrder(int order)
{
    std::vector<Engine::Renderer*> renderers;
    ForEach(renderers_, [&](Engine::Renderer& renderer) { renderers.push_back(&renderer); });
    Tools::AddRenderer(renderers, order);
}

void BaseEffect::AutoRecycle()
{
    EffectManager::Instance().HideEffect(this, delay_);
}

void BaseEffect::SetAway()
{
    transform().SetPosition({ farAway_.x, farAway_.y, 0.f });
}

void BaseEffect::Relase()
{
    Engine::TweenEngine::Instance().Kill(Engine::TweenTargetOf(gameObject()));
    ForEach(trailRenderers_, [](Engine::TrailRenderer& trail) { trail.Clear(); });
    ForEach(particleSystems_, [](Engine::ParticleSystem& particles) {
        particles.Stop(false, Engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    });
    ForEach(animations_, [](Engine::Animation& animation) {
        animation.SetEnabled(false);
        animation.Stop();
    });
    ForEach(animators_, [](Engine::Animator& animator) { animator.SetEnabled(false); });
    SetLayer(Engine::Layers::NameToLayer(MatchGlobalData::LAYERMASK_UNRENDER));
}

void BaseEffect::RegisterTemplateType(Engine::ComponentFactory& factory)
{
    factory.Register("BaseEffect", [](Engine::GameObject& object, const nlohmann::json& fields) {
        BaseEffect* effect = object.AddComponent<BaseEffect>();
        Engine::Json::ReadField(fields, "autoRelase", effect->autoRelase_);
        Engine::Json::ReadField(fields, "delay", effect->delay_);
        Engine::TemplateFields::ReadVector2(fields, "farAway", effect->farAway_);
        Engine::Json::ReadField(fields, "layerObjects", effect->layerObjectPaths_);
    });
}

} // namespace MatchCore
