#include "frame/audio/AudioManager.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/routine/RoutineWaits.hpp"
#include "frame/assets/ResourceManager.hpp"
#include "frame/data/AudioDataSet.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/runtime/LogManager.hpp"

#include <algorithm>

namespace {

constexpr const char* kMusicGroup = "Music";
constexpr const char* kSoundGroup = "Sound";
constexpr const char* kMusicVolume = "MusicVolume";
constexpr const char* kSoundVolume = "SoundVolume";
// The mixer's own starting level for both groups.
constexpr float kMixerStartDb = 0.f;

std::string_view LastPathComponent(std::string_view name)
{
    std::size_t slash = name.find_last_of("/\\");
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

} // namespace

void AudioManager::InitByAwake()
{
    auto& audio = Engine::AudioSystem::Instance();
    AudioMixer = &audio.Mixer();
    AudioMixer->AddGroup(kMusicGroup, kMusicVolume, kMixerStartDb);
    AudioMixer->AddGroup(kSoundGroup, kSoundVolume, kMixerStartDb);
    // The switches' last values, so a muted game stays muted across launches.
    auto& prefs = Engine::PlayerPrefs::Instance();
    for (const char* parameter : { kMusicVolume, kSoundVolume })
        if (prefs.HasKey(parameter))
            AudioMixer->SetFloat(parameter,
                prefs.GetFloat(parameter, kMixerStartDb) <= MUTE_VOLUME ? MUTE_VOLUME : OPEN_VOLUME);
    BgmAudioSource = audio.CreateSource();
    BgmAudioSource->SetOutputGroup(kMusicGroup);
    EffectAudioSource = audio.CreateSource();
    EffectAudioSource->SetOutputGroup(kSoundGroup);
}

void AudioManager::OnDestroy()
{
    auto& scheduler = Engine::RoutineScheduler::Instance();
    scheduler.Stop(bgmCoroutine);
    for (Engine::RoutineHandle h : limitRoutines)
        scheduler.Stop(h);
}

void AudioManager::Init()
{
    BgmAudioSource->SetLoop(true);
    PlayBGM(defaultBGMAudio);
}

void AudioManager::PreLoadAudios()
{
    const auto& table = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::AudioDataSet>();
    Engine::ComponentRef<AudioManager> self(this);
    for (const GameDataModule::AudioData& row : table.AudioDataList) {
        if (!row.Preload)
            continue;
        ResourceManager::AssetLoader().LoadAssetAsync<Engine::AudioClip>(
            row.Path, [self](std::shared_ptr<Engine::AudioClip> clip) {
                if (AudioManager* manager = self.Get())
                    manager->LoadFinish(std::move(clip));
            });
    }
}

void AudioManager::LoadFinish(std::shared_ptr<Engine::AudioClip> clip)
{
    if (!clip)
        return;
    if (cachedClips.count(clip->Name())) {
        LogManager::LogError(clip->Name() + " is exist,plz check it!");
        return;
    }
    cachedClips.emplace(clip->Name(), std::move(clip));
}

std::shared_ptr<Engine::AudioClip> AudioManager::CachedClip(std::string_view name) const
{
    auto it = cachedClips.find(name);
    return it == cachedClips.end() ? nullptr : it->second;
}

void AudioManager::PlayOneShot(std::string_view name)
{
    if (name.empty())
        return;
    PlayOneShot(CachedClip(LastPathComponent(name)));
}

void AudioManager::PlayOneShot(const std::shared_ptr<Engine::AudioClip>& clip)
{
    if (clip)
        EffectAudioSource->PlayOneShot(*clip);
}

void AudioManager::PlaySoundsRandom(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips)
{
    if (clips.empty())
        return;
    PlayOneShot(
        clips[static_cast<std::size_t>(Engine::Random::Instance().Range(0, static_cast<int>(clips.size())))]);
}

void AudioManager::PlayLimitSound(std::string_view name)
{
    if (auto clip = CachedClip(name))
        PlayLimitSound(clip);
}

void AudioManager::PlayLimitSound(const std::shared_ptr<Engine::AudioClip>& clip)
{
    if (!clip || std::find(clipsPlaying.begin(), clipsPlaying.end(), clip) != clipsPlaying.end())
        return;
    clipsPlaying.push_back(clip);
    EffectAudioSource->PlayOneShot(*clip);
    auto& scheduler = Engine::RoutineScheduler::Instance();
    std::erase_if(limitRoutines, [&](Engine::RoutineHandle h) { return !scheduler.IsRunning(h); });
    limitRoutines.push_back(scheduler.Start(IEReleaseLimit(clip), kRoutineTag));
}

Engine::Routine AudioManager::IEReleaseLimit(std::shared_ptr<Engine::AudioClip> clip)
{
    co_await Engine::WaitForSeconds(LIMIT_SOUND_SECONDS);
    std::erase(clipsPlaying, clip);
}

void AudioManager::PlayOnceMeanwhile(std::string_view name)
{
    if (!IsPlaying(name))
        PlayLimitSound(name);
}

bool AudioManager::IsPlaying(std::string_view name) const
{
    return std::any_of(
        clipsPlaying.begin(), clipsPlaying.end(), [&](const auto& c) { return c->Name() == name; });
}

std::shared_ptr<Engine::AudioClip> AudioManager::PlayBGM(std::string_view name)
{
    auto clip = CachedClip(LastPathComponent(name));
    if (clip)
        PlayBGM(clip);
    return clip;
}

void AudioManager::PlayBGM(const std::shared_ptr<Engine::AudioClip>& clip)
{
    if (!clip)
        return;
    const auto& current = BgmAudioSource->Clip();
    if (current == clip) {
        // Asked for again while it fades out: it comes back instead of falling silent.
        if (fadingOut) {
            if (!BgmAudioSource->IsPlaying())
                BgmAudioSource->Play();
            StartFade(musicVolume, nullptr);
        }
        return;
    }
    if (current) {
        fadingOut = true;
        StartFade(minVolume, [this, clip] { PutOnAndFadeIn(clip); });
        return;
    }
    PutOnAndFadeIn(clip);
}

void AudioManager::PutOnAndFadeIn(const std::shared_ptr<Engine::AudioClip>& clip)
{
    BgmAudioSource->SetClip(clip);
    if (!BgmAudioSource->IsPlaying())
        BgmAudioSource->Play();
    BgmAudioSource->SetVolume(minVolume);
    StartFade(musicVolume, nullptr);
}

void AudioManager::PlayDefaultBGM()
{
    PlayBGM(defaultBGMAudio);
}

void AudioManager::PlayBgmsRandom(const std::vector<std::string>& names)
{
    if (names.empty())
        return;
    PlayBGM(
        names[static_cast<std::size_t>(Engine::Random::Instance().Range(0, static_cast<int>(names.size())))]);
}

void AudioManager::StopBGM(bool immediately)
{
    if (immediately) {
        SetBGMCoroutine({});
        fadingOut = false;
        BgmAudioSource->Stop();
        BgmAudioSource->SetClip(nullptr);
        return;
    }
    fadingOut = true;
    StartFade(minVolume, [this] {
        fadingOut = false;
        BgmAudioSource->Stop();
        BgmAudioSource->SetClip(nullptr);
    });
}

void AudioManager::StartFade(float to, std::function<void()> completion)
{
    if (to > minVolume)
        fadingOut = false;
    SetBGMCoroutine({});
    float from = BgmAudioSource->Volume();
    SetBGMCoroutine(Engine::RoutineScheduler::Instance().Start(
        IEFadeBGMVolume(from, to, MUSIC_FADE_SECONDS, std::move(completion)), kRoutineTag));
}

void AudioManager::SetBGMCoroutine(Engine::RoutineHandle handle)
{
    if (bgmCoroutine != handle)
        Engine::RoutineScheduler::Instance().Stop(bgmCoroutine);
    bgmCoroutine = handle;
}

Engine::Routine AudioManager::IEFadeBGMVolume(
    float from, float to, float duration, std::function<void()> completion)
{
    float t = 0.f;
    while (true) {
        t += Engine::Time::Instance().DeltaTime();
        BgmAudioSource->SetVolume(from + (to - from) * Engine::Mathf::Clamp01(t / duration));
        if (t > duration) {
            // This routine ends here: forget it without stopping it, so the completion may
            // start the next fade.
            bgmCoroutine = {};
            if (completion)
                completion();
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

void AudioManager::ChangeBGMVolume(float value)
{
    musicVolume = Engine::Mathf::Clamp(value, minVolume, maxVolum);
    BgmAudioSource->SetVolume(musicVolume);
    if (volumeListener)
        volumeListener(true, value);
}

void AudioManager::ChangeSoundVolume(float value)
{
    EffectAudioSource->SetVolume(value);
    if (volumeListener)
        volumeListener(false, value);
}

void AudioManager::BGMSwitch(bool on)
{
    Switch(kMusicVolume, on);
}

void AudioManager::SoundSwitch(bool on)
{
    Switch(kSoundVolume, on);
}

void AudioManager::Switch(const char* parameter, bool on)
{
    AudioMixer->SetFloat(parameter, on ? OPEN_VOLUME : MUTE_VOLUME);
    float value = on ? OPEN_VOLUME : MUTE_VOLUME;
    AudioMixer->GetFloat(parameter, value);
    auto& prefs = Engine::PlayerPrefs::Instance();
    prefs.SetFloat(parameter, value);
    prefs.Save();
}

bool AudioManager::IsMuted(const char* parameter) const
{
    float value = 0.f;
    return AudioMixer->GetFloat(parameter, value) && value == MUTE_VOLUME;
}

bool AudioManager::IsBgmMute() const
{
    return IsMuted(kMusicVolume);
}

bool AudioManager::isSoundMute() const
{
    return IsMuted(kSoundVolume);
}
