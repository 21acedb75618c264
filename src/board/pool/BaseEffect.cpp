#include "board/pool/BaseEffect.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/effects/EffectManager.hpp"
#include "engine/json/JsonRecord.hpp"
#include "engine/render/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Layers.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "frame/runtime/LogManager.hpp"

namespace MatchCore {

void BaseEffect::Awake()
{
    layerObjects_.clear();
    for (const std::string& path : layerObjectPaths_) {
        Engine::Transform* found = path.empty() ? &transform() : transform().Find(path);
        if (found)
            layerObjects_.emplace_back(&found->gameObject());
        else
            LogManager::LogError(gameObject().name() + ": BaseEffect: no object at layerObjects path \"" + path + "\"");
    }
}

void BaseEffect::PreLoad(int layer) { SetLayer(layer); }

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
    gameObject().SetActive(true);
}

void BaseEffect::AutoRecycle() { EffectManager::Instance().HideEffect(this, delay_); }

void BaseEffect::SetAway() { transform().SetPosition({farAway_.x, farAway_.y, 0.f}); }

void BaseEffect::Relase() { SetLayer(Engine::Layers::NameToLayer(MatchGlobalData::LAYERMASK_UNRENDER)); }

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
