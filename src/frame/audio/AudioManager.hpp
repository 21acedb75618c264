#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "frame/runtime/MonoSingleton.hpp"

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class AudioMixer;
}

// The game's music and sound effects: a music source and an effect source routed through the
// mixer groups whose exposed levels "MusicVolume" and "SoundVolume" (decibels) switch them on
// (OPEN_VOLUME) and off (MUTE_VOLUME). Clips play from a cache by name. Music changes fade
// through silence, MUSIC_FADE_SECONDS each way, in game time; a "limited" sound cannot start
// again within LIMIT_SOUND_SECONDS of its last start.
//
// Both timings run as this manager's own routines (tag kRoutineTag), so leaving a level, which
// kills the scheduler's routines, neither freezes a fade nor leaves a sound locked.
// Main thread only.
class AudioManager final : public MonoSingleton<AudioManager> {
public:
    static constexpr float OPEN_VOLUME = 1.0f;
    static constexpr float MUTE_VOLUME = -80.0f;
    static constexpr float minVolume = 0.0f;
    static constexpr float maxVolum = 1.0f;
    static constexpr float MUSIC_FADE_SECONDS = 2.0f;
    static constexpr float LIMIT_SOUND_SECONDS = 0.2f;
    static constexpr const char* kRoutineTag = "AudioManager";

    // --- set-up
    // The track Init plays; none plays nothing.
    void SetDefaultBGMAudio(std::shared_ptr<Engine::AudioClip> clip) { defaultBGMAudio = std::move(clip); }
    // Makes the music source loop and plays the default track. Called once by the hot-update
    // layer's manager start-up.
    void Init();
    // Asks the asset loader for every audio-table row marked Preload, in table order; each clip
    // reaches LoadFinish when it arrives (sounds asked for before that are skipped). Called by
    // the start-up step that loads the game assets.
    void Load() { PreLoadAudios(); }
    void PreLoadAudios();
    // Caches `clip` under its name; a name already cached logs "<name> is exist,plz check it!"
    // as an error and keeps the first clip. Null is ignored.
    void LoadFinish(std::shared_ptr<Engine::AudioClip> clip);

    // --- sound effects (a name not cached plays nothing, silently)
    // Plays the clip named by the last path component of `name` once; an empty name does nothing.
    void PlayOneShot(std::string_view name);
    void PlayOneShot(const std::shared_ptr<Engine::AudioClip>& clip);
    // One of `clips`, drawn uniformly, once; nothing for an empty list.
    void PlaySoundsRandom(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips);
    // The clip of exactly this name (no path reduction), limited.
    void PlayLimitSound(std::string_view name);
    // Plays the clip once unless it started less than LIMIT_SOUND_SECONDS of game time ago.
    void PlayLimitSound(const std::shared_ptr<Engine::AudioClip>& clip);
    // PlayLimitSound(name) unless IsPlaying(name).
    void PlayOnceMeanwhile(std::string_view name);
    // Whether a clip of this name is inside its limit window.
    bool IsPlaying(std::string_view name) const;

    // --- music
    // The cached clip named by the last path component, played as music; none (nothing
    // changes) when it is not cached.
    std::shared_ptr<Engine::AudioClip> PlayBGM(std::string_view name);
    // Changes the music: the track playing fades out and `clip` fades in to the music volume.
    // The track already on the source goes on undisturbed, and comes back up when it was fading
    // out. A second change during a fade replaces the first. Null does nothing.
    void PlayBGM(const std::shared_ptr<Engine::AudioClip>& clip);
    void PlayDefaultBGM();
    // PlayBGM of one of the names, drawn uniformly; nothing for an empty list.
    void PlayBgmsRandom(const std::vector<std::string>& names);
    // Immediately: stops the fade, the source and clears its clip. Otherwise fades the music
    // to silence first.
    void StopBGM(bool immediately);
    // The music volume (0..1): the source's volume now and the level music fades in to. Also
    // reported to the volume listener (the player profile).
    void ChangeBGMVolume(float value);
    // The effect source's volume (0..1); reported to the volume listener.
    void ChangeSoundVolume(float value);
    // Receives (true, value) for music and (false, value) for sound volume changes; the
    // profile registers it at start-up.
    void SetVolumeListener(std::function<void(bool music, float value)> listener)
    {
        volumeListener = std::move(listener);
    }

    // --- switches: set the mixer level, store it under the preference key of the same name and
    // save the preferences at once. Stored levels are read back when the manager wakes.
    void BGMSwitch(bool on);
    void SoundSwitch(bool on);
    bool IsBgmMute() const;
    bool isSoundMute() const;

    // The running music fade, or an empty handle.
    Engine::RoutineHandle BGMCoroutine() const { return bgmCoroutine; }
    Engine::AudioSource& BgmSource() { return *BgmAudioSource; }
    Engine::AudioSource& EffectSource() { return *EffectAudioSource; }
    // The cached clip of that name, or null.
    std::shared_ptr<Engine::AudioClip> CachedClip(std::string_view name) const;

protected:
    void InitByAwake() override;
    void OnDestroy() override;

private:
    void SetBGMCoroutine(Engine::RoutineHandle handle);
    void StartFade(float to, std::function<void()> completion);
    Engine::Routine IEFadeBGMVolume(float from, float to, float duration, std::function<void()> completion);
    Engine::Routine IEReleaseLimit(std::shared_ptr<Engine::AudioClip> clip);
    void PutOnAndFadeIn(const std::shared_ptr<Engine::AudioClip>& clip);
    void Switch(const char* parameter, bool on);
    bool IsMuted(const char* parameter) const;

    std::shared_ptr<Engine::AudioClip> defaultBGMAudio;
    std::unique_ptr<Engine::AudioSource> EffectAudioSource;
    std::vector<std::shared_ptr<Engine::AudioClip>> clipsPlaying;
    std::map<std::string, std::shared_ptr<Engine::AudioClip>, std::less<>> cachedClips;
    std::unique_ptr<Engine::AudioSource> BgmAudioSource;
    Engine::AudioMixer* AudioMixer = nullptr;
    Engine::RoutineHandle bgmCoroutine;
    std::vector<Engine::RoutineHandle> limitRoutines;
    float musicVolume = maxVolum;
    bool fadingOut = false;
    std::function<void(bool, float)> volumeListener;
};
