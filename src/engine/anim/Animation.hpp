#pragma once

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/ClipPlayback.hpp"
#include "engine/scene/Component.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ComponentFactory;

// A legacy animation: a list of clips, one of them the default, played one at a time by name.
// It advances by the frame's game time in Update, sending the clip's events to the
// IAnimationEventReceiver components of this object; a clip that does not loop stops at its
// end. Becoming live plays the default clip when playAutomatically is set.
class Animation final : public Component {
public:
    // Adds or replaces (by name) a clip.
    void AddClip(AnimationClip clip);
    const std::vector<AnimationClip>& clips() const { return clips_; }
    // The default clip's name.
    const std::string& clip() const { return defaultClip_; }
    void SetClip(std::string name) { defaultClip_ = std::move(name); }
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool value) { playAutomatically_ = value; }

    // Plays the default clip / the named clip from its start; false (nothing changes) when there
    // is no such clip.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;
    float time() const { return playback_.time(); }
    // Length in seconds of the clip of that name; 0 when there is none.
    float GetClipLength(std::string_view name) const;

    // Registers "Animation" for templates. Fields: "clips" (clip records), "clip" (the default
    // clip's name), "playAutomatically".
    static void RegisterTemplateType(ComponentFactory& factory);

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

private:
    const AnimationClip* Find(std::string_view name) const;

    std::vector<AnimationClip> clips_;
    std::string defaultClip_;
    bool playAutomatically_ = true;
    ClipPlayback playback_;
};

} // namespace Engine
