#include "engine/audio/sdl/SdlAudioBackend.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Math.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

namespace Engine {
namespace {

constexpr int kChannels = 16;
// Every voice is mixed at half scale (-6 dB): the music and an effect both at full gain add up to
// no more than the device's full scale, so the sum does not clip.
constexpr float kHeadroom = 0.5f;

class SdlAudioClip final : public AudioClip {
public:
    SdlAudioClip(std::string name, float length, Mix_Chunk* chunk)
        : AudioClip(std::move(name), length)
        , chunk_(chunk)
    {
    }
    ~SdlAudioClip() override { Mix_FreeChunk(chunk_); }
    Mix_Chunk* Chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;
};

int Volume(float gain)
{
    return static_cast<int>(Mathf::Clamp(gain, 0.f, 1.f) * kHeadroom * MIX_MAX_VOLUME + 0.5f);
}

} // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("audio: no sound device: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Debug::LogWarning(std::string("audio: cannot open the mixer: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    return std::unique_ptr<SdlAudioBackend>(
        new SdlAudioBackend(frequency, channels, SDL_AUDIO_BITSIZE(format) / 8));
}

SdlAudioBackend::SdlAudioBackend(int frequency, int channels, int bytesPerSample)
    : frequency_(frequency)
    , channels_(channels)
    , bytesPerSample_(bytesPerSample)
    , channelOwner_(kChannels, kNoVoice)
{
}

SdlAudioBackend::~SdlAudioBackend()
{
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> SdlAudioBackend::LoadClip(const std::filesystem::path& file)
{
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        Debug::LogError("audio: cannot load " + file.string() + ": " + Mix_GetError());
        return nullptr;
    }
    float bytesPerSecond = static_cast<float>(frequency_ * channels_ * bytesPerSample_);
    float length = bytesPerSecond > 0.f ? static_cast<float>(chunk->alen) / bytesPerSecond : 0.f;
    return std::make_shared<SdlAudioClip>(file.stem().string(), length, chunk);
}

AudioBackend::VoiceId SdlAudioBackend::Play(const AudioClip& clip, bool loop, float gain)
{
    const auto* own = dynamic_cast<const SdlAudioClip*>(&clip);
    if (!own)
        return kNoVoice;
    int channel = Mix_PlayChannel(-1, own->Chunk(), loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels)
        return kNoVoice;
    Mix_Volume(channel, Volume(gain));
    VoiceId id = nextVoice_++;
    voices_.erase(channelOwner_[static_cast<std::size_t>(channel)]);
    channelOwner_[static_cast<std::size_t>(channel)] = id;
    voices_[id] = Voice { channel, own->Chunk() };
    return id;
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const
{
    auto it = voices_.find(voice);
    if (it == voices_.end())
        return -1;
    int channel = it->second.channel;
    return Mix_Playing(channel) && Mix_GetChunk(channel) == it->second.chunk ? channel : -1;
}

void SdlAudioBackend::SetGain(VoiceId voice, float gain)
{
    if (int channel = ChannelOf(voice); channel >= 0)
        Mix_Volume(channel, Volume(gain));
}

void SdlAudioBackend::Stop(VoiceId voice)
{
    if (int channel = ChannelOf(voice); channel >= 0)
        Mix_HaltChannel(channel);
    voices_.erase(voice);
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) const
{
    return ChannelOf(voice) >= 0;
}

} // namespace Engine
