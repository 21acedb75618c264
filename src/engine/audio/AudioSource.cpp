#include "engine/audio/AudioSource.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Math.hpp"

namespace Engine {

AudioSource::~AudioSource()
{
    if (!system_)
        return;
    Stop();
    for (const OneShot& shot : oneShots_)
        system_->Backend().Stop(shot.voice);
    system_->Forget(this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    if (clip == clip_)
        return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    volume_ = Mathf::Clamp01(volume);
    RefreshGains();
}

void AudioSource::SetOutputGroup(std::string group)
{
    group_ = std::move(group);
    RefreshGains();
}

void AudioSource::Play()
{
    if (!clip_ || !system_)
        return;
    Stop();
    voice_ = system_->Backend().Play(*clip_, loop_, Gain());
}

void AudioSource::Stop()
{
    if (system_ && voice_ != AudioBackend::kNoVoice)
        system_->Backend().Stop(voice_);
    voice_ = AudioBackend::kNoVoice;
}

bool AudioSource::IsPlaying() const
{
    return system_ && voice_ != AudioBackend::kNoVoice && system_->Backend().IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale)
{
    if (!system_)
        return;
    AudioBackend& backend = system_->Backend();
    std::erase_if(oneShots_, [&](const OneShot& shot) { return !backend.IsPlaying(shot.voice); });
    AudioBackend::VoiceId voice = backend.Play(clip, false, Gain(volumeScale));
    if (voice != AudioBackend::kNoVoice)
        oneShots_.push_back({ voice, volumeScale });
}

float AudioSource::Gain(float scale) const
{
    return system_ ? volume_ * scale * system_->Mixer().GroupGain(group_) : 0.f;
}

void AudioSource::RefreshGains()
{
    if (!system_)
        return;
    AudioBackend& backend = system_->Backend();
    if (IsPlaying())
        backend.SetGain(voice_, Gain());
    for (const OneShot& shot : oneShots_)
        backend.SetGain(shot.voice, Gain(shot.scale));
}

} // namespace Engine
