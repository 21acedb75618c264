#pragma once

#include "engine/audio/AudioBackend.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioSystem;

// One voice of the game: a clip that plays (optionally looping) at a volume, plus one-shots
// that overlap on top of it. Made by AudioSystem::CreateSource; all calls on the main thread.
// A source that outlives the audio system stays valid and silent.
class AudioSource final {
public:
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Putting another clip on the source stops the one playing; the same clip changes nothing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // 0..1, clamped; applies at once to everything the source plays.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }
    // The mixer group that scales this source ("" for none).
    void SetOutputGroup(std::string group);
    const std::string& OutputGroup() const { return group_; }

    // Starts the clip from its beginning (restarting it when it plays); nothing without a clip.
    void Play();
    // Stops the clip; one-shots play on.
    void Stop();
    // Whether the clip plays (a clip without loop stops at its end).
    bool IsPlaying() const;
    // Plays `clip` once at volume x volumeScale, overlapping whatever the source plays.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.f);

private:
    friend class AudioSystem;
    explicit AudioSource(AudioSystem& system)
        : system_(&system)
    {
    }
    float Gain(float scale = 1.f) const;
    // Pushes the current gain to every voice (after a volume or mixer change).
    void RefreshGains();
    void Detach() { system_ = nullptr; }

    AudioSystem* system_;
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.f;
    bool loop_ = false;
    std::string group_;
    AudioBackend::VoiceId voice_ = AudioBackend::kNoVoice;
    struct OneShot {
        AudioBackend::VoiceId voice;
        float scale;
    };
    std::vector<OneShot> oneShots_;
};

} // namespace Engine
