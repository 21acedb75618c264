#pragma once

#include "engine/audio/AudioClip.hpp"

#include <filesystem>
#include <memory>

namespace Engine {

// The sound output. A voice is one playing instance of a clip; its gain is the final linear
// factor (source volume times mixer group level). Ids are never reused within a run.
// All calls on the main thread.
class AudioBackend {
public:
    using VoiceId = int;
    static constexpr VoiceId kNoVoice = -1;

    // The backend for this run: headless records, a window plays through SDL_mixer. A window
    // whose sound device cannot open falls back to headless after a warning.
    static std::unique_ptr<AudioBackend> Create(bool headless);

    virtual ~AudioBackend() = default;

    // Loads a WAV or OGG file; none (after a logged error) when it is missing or unreadable.
    virtual std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file) = 0;
    // Starts the clip from its beginning; kNoVoice when it cannot play (a clip of another
    // backend, no free channel).
    virtual VoiceId Play(const AudioClip& clip, bool loop, float gain) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    // Stopping a finished or unknown voice does nothing.
    virtual void Stop(VoiceId voice) = 0;
    // False once a voice has ended or was stopped; a looping voice plays until stopped.
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

} // namespace Engine
