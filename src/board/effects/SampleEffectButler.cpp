#include "board/effects/SampleEffectButler.hpp"

#include "engine/core/Time.hpp"
#include "engine/json/JsonRecord.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "frame/runtime/LogManager.hpp"

namespace MatchCore {

void SampleEffectButler::Start()
{
    if (effectRootPath_) {
        Engine::Transform* root
            = effectRootPath_->empty() ? &transform() : transform().Find(*effectRootPath_);
        if (root)
            effectRoot = &root->gameObject();
        else
            LogManager::LogError(
                gameObject().name() + ": SampleEffectButler: no object at \"" + *effectRootPath_ + "\"");
    }
    if (delay != 0.f)
        curState = EffectPlayState::WaitDelay;
}

void SampleEffectButler::Update()
{
    timer += Engine::Time::Instance().DeltaTime();
    if (timer >= delay)
        StartPlay();
    if (timer >= duration) {
        if (isLoop) {
            StartPlay();
        } else {
            HideSelf();
            curState = EffectPlayState::PlayEnd;
        }
    }
}

void SampleEffectButler::StartPlay()
{
    if (Engine::GameObject* root = effectRoot.Get()) {
        root->SetActive(false);
        root->SetActive(true);
    }
    timer = 0.f;
    curState = EffectPlayState::Playing;
}

void SampleEffectButler::HideSelf()
{
    if (Engine::GameObject* root = effectRoot.Get())
        root->SetActive(false);
    curState = EffectPlayState::NoPlay;
}

void SampleEffectButler::RegisterTemplateType(Engine::ComponentFactory& factory)
{
    factory.Register("SampleEffectButler", [](Engine::GameObject& object, const nlohmann::json& fields) {
        auto* butler = object.AddComponent<SampleEffectButler>();
        Engine::Json::ReadField(fields, "playType", butler->playType);
        Engine::Json::ReadField(fields, "delay", butler->delay);
        Engine::Json::ReadField(fields, "isLoop", butler->isLoop);
        Engine::Json::ReadField(fields, "duration", butler->duration);
        Engine::Json::ReadField(fields, "effectRoot", butler->effectRootPath_);
    });
}

} // namespace MatchCore
