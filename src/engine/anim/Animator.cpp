#include "engine/anim/Animator.hpp"

#include "engine/anim/IAnimationEventReceiver.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/templates/ComponentFactory.hpp"

#include <algorithm>

namespace Engine {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller)
{
    controller_ = std::move(controller);
    Enter(controller_ ? controller_->defaultState : std::string(), 0.f);
}

void Animator::OnEnable()
{
    triggers_.clear();
    bools_.clear();
    Enter(controller_ ? controller_->defaultState : std::string(), 0.f);
}

void Animator::Update()
{
    Advance(Time::Instance().DeltaTime());
}

void Animator::ResetTrigger(std::string_view name)
{
    if (auto it = triggers_.find(name); it != triggers_.end())
        triggers_.erase(it);
}

bool Animator::GetBool(std::string_view name) const
{
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Enter(const std::string& state, float time)
{
    state_ = state;
    const AnimationClip* clip = controller_ ? controller_->FindClip(state) : nullptr;
    if (clip)
        playback_.Start(clip, time);
    else
        playback_.Clear();
}

void Animator::Play(std::string_view state, float normalizedTime)
{
    const AnimationClip* clip = controller_ ? controller_->FindClip(state) : nullptr;
    if (!clip) {
        Debug::LogWarning("Animator on " + gameObject().name() + ": no state " + std::string(state));
        return;
    }
    Enter(clip->name, normalizedTime * clip->length);
}

bool Animator::TryTransition()
{
    if (!controller_)
        return false;
    for (const AnimatorTransition& t : controller_->transitions) {
        bool fromHere = t.from == "Any" ? t.to != state_ : t.from == state_;
        if (!fromHere)
            continue;
        bool due = false;
        if (!t.trigger.empty()) {
            auto it = triggers_.find(t.trigger);
            if (it != triggers_.end()) {
                triggers_.erase(it);
                due = true;
            }
        } else if (!t.boolName.empty()) {
            due = GetBool(t.boolName) == t.value;
        } else if (t.onEnd) {
            due = playback_.ended();
        }
        if (due) {
            Enter(t.to, 0.f);
            return true;
        }
    }
    return false;
}

void Animator::Advance(float seconds)
{
    TryTransition();
    playback_.Advance(std::max(0.f, seconds * speed_),
        [this](const AnimationEvent& e) { SendAnimationEvent(gameObject(), e); });
}

float Animator::GetClipLength(std::string_view clipName) const
{
    const AnimationClip* clip = controller_ ? controller_->FindClip(clipName) : nullptr;
    return clip ? clip->length : 0.f;
}

void Animator::RegisterTemplateType(ComponentFactory& factory)
{
    factory.Register("Animator", [](GameObject& object, const nlohmann::json& fields) {
        auto* animator = object.AddComponent<Animator>();
        Json::ReadField(fields, "speed", animator->speed_);
        auto it = fields.find("controller");
        if (it == fields.end())
            return;
        if (it->is_string())
            animator->SetController(AnimatorController::Load(it->get<std::string>()));
        else
            animator->SetController(AnimatorController::Read(*it, Json::DocumentScope::Current()));
    });
}

} // namespace Engine
