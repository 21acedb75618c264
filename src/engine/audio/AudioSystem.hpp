#pragma once

#include "engine/audio/AudioBackend.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"

#include <memory>
#include <vector>

namespace Engine {

class Runtime;

// The audio service: the output backend chosen for the run (headless or SDL_mixer), the one
// mixer and the sources routed through it.
class AudioSystem final {
public:
    static AudioSystem& Instance();
    explicit AudioSystem(Runtime& runtime);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // A new source, owned by the caller; it may outlive this service (it goes silent then).
    std::unique_ptr<AudioSource> CreateSource();
    // A WAV or OGG file; none after a logged error.
    std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file);

    AudioMixer& Mixer() { return mixer_; }
    // The output; tests of a headless run cast it to HeadlessAudioBackend to read its records.
    AudioBackend& Backend() { return *backend_; }

private:
    friend class AudioSource;
    void Forget(AudioSource* source);

    std::unique_ptr<AudioBackend> backend_;
    AudioMixer mixer_;
    std::vector<AudioSource*> sources_;
};

} // namespace Engine
