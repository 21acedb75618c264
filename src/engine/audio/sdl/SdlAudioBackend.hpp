#pragma once

#include "engine/audio/AudioBackend.hpp"

#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace Engine {

// Sound through SDL_mixer: every voice is a mixer channel playing a decoded chunk.
class SdlAudioBackend final : public AudioBackend {
public:
    // Opens the sound device; none (after a logged warning) when it cannot.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file) override;
    // Plays only clips this backend loaded.
    VoiceId Play(const AudioClip& clip, bool loop, float gain) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;

private:
    SdlAudioBackend(int frequency, int channels, int bytesPerSample);
    // The channel the voice still owns, or -1.
    int ChannelOf(VoiceId voice) const;

    int frequency_;
    int channels_;
    int bytesPerSample_;
    struct Voice {
        int channel;
        const Mix_Chunk* chunk;
    };
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelOwner_;
    VoiceId nextVoice_ = 1;
};

} // namespace Engine
