#include "engine/anim/Animation.hpp"

#include "engine/anim/IAnimationEventReceiver.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/templates/ComponentFactory.hpp"

namespace Engine {

const AnimationClip* Animation::Find(std::string_view name) const
{
    for (const AnimationClip& c : clips_)
        if (c.name == name)
            return &c;
    return nullptr;
}

void Animation::AddClip(AnimationClip clip)
{
    std::string playing = playback_.clip() ? playback_.clip()->name : std::string();
    float at = playback_.time();
    bool replaced = false;
    for (AnimationClip& c : clips_)
        if (c.name == clip.name) {
            c = std::move(clip);
            replaced = true;
            break;
        }
    if (!replaced)
        clips_.push_back(std::move(clip));
    // The vector may have moved: point the play head at the clip's new place.
    if (!playing.empty())
        playback_.Start(Find(playing), at);
}

bool Animation::Play()
{
    return Play(defaultClip_);
}

bool Animation::Play(std::string_view name)
{
    const AnimationClip* c = Find(name);
    if (!c)
        return false;
    playback_.Start(c);
    return true;
}

void Animation::Stop()
{
    playback_.Clear();
}

bool Animation::isPlaying() const
{
    return playback_.clip() && !playback_.ended();
}

bool Animation::IsPlaying(std::string_view name) const
{
    return isPlaying() && playback_.clip()->name == name;
}

float Animation::GetClipLength(std::string_view name) const
{
    const AnimationClip* c = Find(name);
    return c ? c->length : 0.f;
}

void Animation::OnEnable()
{
    if (playAutomatically_)
        Play();
}

void Animation::Update()
{
    if (!isPlaying())
        return;
    playback_.Advance(Time::Instance().DeltaTime(),
        [this](const AnimationEvent& e) { SendAnimationEvent(gameObject(), e); });
}

void Animation::RegisterTemplateType(ComponentFactory& factory)
{
    factory.Register("Animation", [](GameObject& object, const nlohmann::json& fields) {
        auto* animation = object.AddComponent<Animation>();
        std::vector<AnimationClip> clips;
        Json::ReadField(fields, "clips", clips);
        for (AnimationClip& clip : clips)
            animation->AddClip(std::move(clip));
        Json::ReadField(fields, "clip", animation->defaultClip_);
        Json::ReadField(fields, "playAutomatically", animation->playAutomatically_);
    });
}

} // namespace Engine
