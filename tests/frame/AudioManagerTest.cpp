#include "frame/audio/AudioManager.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/headless/HeadlessAudioBackend.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "support/EngineFixture.hpp"

#include <string>
#include <vector>

namespace {

using Engine::AudioClip;

class AudioManagerTest : public TestSupport::EngineFixture {
protected:
    std::shared_ptr<AudioClip> Cache(const std::string& name, float length = 0.5f)
    {
        auto clip = std::make_shared<AudioClip>(name, length);
        audio().LoadFinish(clip);
        return clip;
    }
    AudioManager& audio() { return AudioManager::Instance(); }
    Engine::HeadlessAudioBackend& backend()
    {
        return dynamic_cast<Engine::HeadlessAudioBackend&>(Engine::AudioSystem::Instance().Backend());
    }
    float MusicVolume() { return audio().BgmSource().Volume(); }
    std::string MusicClip()
    {
        const auto& clip = audio().BgmSource().Clip();
        return clip ? clip->Name() : "";
    }
};

TEST_F(AudioManagerTest, OneShotsPlayCachedClipsByTheirLastPathComponent)
{
    Cache("ElementFall");
    TestSupport::LogCapture log;
    auto first = Cache("Drop");
    auto second = std::make_shared<AudioClip>("Drop", 1.f);
    audio().LoadFinish(second);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "Drop is exist,plz check it!" }));
    EXPECT_EQ(audio().CachedClip("Drop"), first);

    audio().PlayOneShot("Audio/SE/ElementFall");
    audio().PlayOneShot("Audio\\SE\\Drop");
    audio().PlayOneShot("");
    audio().PlayOneShot("Audio/SE/Missing");
    EXPECT_EQ(backend().Played(), (std::vector<std::string> { "ElementFall", "Drop" }));
}

TEST_F(AudioManagerTest, LimitedSoundsWaitOutTheirWindowEvenAcrossALevelExit)
{
    Cache("IceBreak1");
    audio().PlayLimitSound("IceBreak1");
    StepSeconds(0.1);
    audio().PlayLimitSound("IceBreak1");
    EXPECT_TRUE(audio().IsPlaying("IceBreak1"));
    CoroutineManager::KillAllDelayToDo(); // leaving a level
    StepSeconds(0.15);
    EXPECT_FALSE(audio().IsPlaying("IceBreak1"));
    audio().PlayOnceMeanwhile("IceBreak1");
    audio().PlayOnceMeanwhile("IceBreak1");
    audio().PlayLimitSound("Audio/IceBreak1"); // no path reduction here
    EXPECT_EQ(backend().Played(), (std::vector<std::string> { "IceBreak1", "IceBreak1" }));
}

TEST_F(AudioManagerTest, MusicFadesInToTheChosenVolumeAndIsNotRestarted)
{
    Cache("BGM1", 8.f);
    audio().ChangeBGMVolume(0.6f);
    audio().Init();
    EXPECT_TRUE(audio().BgmSource().Loop());
    audio().PlayBGM("Audio/BGM/BGM1");
    EXPECT_EQ(MusicClip(), "BGM1");
    StepSeconds(1.0);
    EXPECT_NEAR(MusicVolume(), 0.3f, 0.02f);
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.6f) << "ends at the player's volume, not at 1";
    EXPECT_FALSE(audio().BGMCoroutine());

    audio().PlayBGM("BGM1");
    EXPECT_FALSE(audio().BGMCoroutine()) << "the same track is left alone";
    EXPECT_EQ(backend().Played().size(), 1u);
    EXPECT_FALSE(audio().PlayBGM("Nope"));
    EXPECT_EQ(MusicClip(), "BGM1");
}

TEST_F(AudioManagerTest, ChangingTracksFadesThroughSilence)
{
    Cache("BGM1", 8.f);
    auto level = Cache("game_music_2", 8.f);
    audio().PlayBGM("BGM1");
    StepSeconds(2.1);
    audio().PlayBGM(level);
    StepSeconds(1.0);
    EXPECT_EQ(MusicClip(), "BGM1");
    EXPECT_NEAR(MusicVolume(), 0.5f, 0.02f);
    StepSeconds(1.1);
    EXPECT_EQ(MusicClip(), "game_music_2");
    EXPECT_LT(MusicVolume(), 0.1f);
    StepSeconds(2.0);
    EXPECT_FLOAT_EQ(MusicVolume(), 1.f);
    EXPECT_EQ(backend().Played(), (std::vector<std::string> { "BGM1", "game_music_2" }));
}

TEST_F(AudioManagerTest, StopThenPlayWithinTheFadeChangesTracks)
{
    Cache("game_music_2", 8.f);
    Cache("BGM1", 8.f);
    audio().PlayBGM("game_music_2");
    StepSeconds(2.1);
    audio().StopBGM(false);
    StepSeconds(1.0);
    audio().PlayBGM("BGM1"); // the stop's pending clear is cancelled
    EXPECT_EQ(MusicClip(), "game_music_2");
    StepSeconds(1.0);
    EXPECT_NEAR(MusicVolume(), 0.25f, 0.02f) << "a full fade from where the stop had got to";
    StepSeconds(1.1);
    EXPECT_EQ(MusicClip(), "BGM1");
    StepSeconds(2.1);
    EXPECT_FLOAT_EQ(MusicVolume(), 1.f);
}

TEST_F(AudioManagerTest, ATrackAskedForDuringItsOwnFadeOutComesBack)
{
    Cache("BGM1", 8.f);
    Cache("game_music_2", 8.f);
    audio().PlayBGM("BGM1");
    StepSeconds(2.1);
    audio().StopBGM(false);
    StepSeconds(1.0);
    audio().PlayBGM("BGM1");
    StepSeconds(3.0);
    EXPECT_EQ(MusicClip(), "BGM1");
    EXPECT_TRUE(audio().BgmSource().IsPlaying());
    EXPECT_FLOAT_EQ(MusicVolume(), 1.f);

    audio().PlayBGM("game_music_2");
    StepSeconds(0.5);
    audio().PlayBGM("BGM1"); // during the switch's fade-out: the switch is dropped
    StepSeconds(4.0);
    EXPECT_EQ(MusicClip(), "BGM1");
    EXPECT_FLOAT_EQ(MusicVolume(), 1.f);

    audio().StopBGM(true);
    EXPECT_EQ(MusicClip(), "");
    EXPECT_FALSE(audio().BgmSource().IsPlaying());
}

TEST_F(AudioManagerTest, SwitchesMuteThroughTheMixerAndAreStored)
{
    Cache("Drop");
    EXPECT_FALSE(audio().IsBgmMute());
    audio().BGMSwitch(false);
    EXPECT_TRUE(audio().IsBgmMute());
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::Instance().GetFloat("MusicVolume"), -80.f);
    audio().SoundSwitch(false);
    audio().PlayOneShot("Drop");
    EXPECT_FLOAT_EQ(backend().Gain(backend().Records().back().voice), 0.f);
    audio().SoundSwitch(true);
    EXPECT_FALSE(audio().isSoundMute());
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::Instance().GetFloat("SoundVolume"), 1.f);

    std::vector<std::pair<bool, float>> reported;
    audio().SetVolumeListener([&](bool music, float v) { reported.emplace_back(music, v); });
    audio().ChangeSoundVolume(0.25f);
    EXPECT_FLOAT_EQ(audio().EffectSource().Volume(), 0.25f);
    EXPECT_EQ(reported, (std::vector<std::pair<bool, float>> { { false, 0.25f } }));
}

TEST_F(AudioManagerTest, StoredSwitchesAreReadBackAtStart)
{
    Engine::PlayerPrefs::Instance().SetFloat("MusicVolume", -80.f);
    Engine::PlayerPrefs::Instance().SetFloat("SoundVolume", 1.f);
    EXPECT_TRUE(audio().IsBgmMute());
    EXPECT_FALSE(audio().isSoundMute());
}

} // namespace

namespace {

class AudioPreloadTest : public TestSupport::EngineFixture {
protected:
    AudioPreloadTest()
        : TestSupport::EngineFixture(TestSupport::TempAssets::Yes)
    {
    }
};

TEST_F(AudioPreloadTest, PreloadCachesTheMarkedRowsOfTheAudioTable)
{
    // The shipped table and sounds: every row marked for preloading arrives.
    GameDataModule::GameDataManager::CacheDataSet("AudioDataSet", R"({"AudioDataList": [
        {"ID": 1, "Key": "BGM1", "Path": "Audio/BGM/BGM1", "Preload": true, "Type": 0},
        {"ID": 2, "Key": "Drop", "Path": "Audio/SE/Drop", "Preload": true, "Type": 2},
        {"ID": 3, "Key": "MoveLock", "Path": "Audio/SE/MoveLock", "Preload": false, "Type": 2},
        {"ID": 4, "Key": "Gone", "Path": "Audio/SE/Gone", "Preload": true, "Type": 2}]})");
    for (const char* sound : { "BGM/BGM1", "SE/Drop", "SE/MoveLock" }) {
        auto from = Engine::ShippedAssetsDir() / "Audio" / (std::string(sound) + ".wav");
        std::filesystem::create_directories((assetsDir() / "Audio" / sound).parent_path());
        std::filesystem::copy_file(from, assetsDir() / "Audio" / (std::string(sound) + ".wav"));
    }
    TestSupport::LogCapture log;
    AudioManager::Instance().Load();
    StepFrames(3);
    auto& audio = AudioManager::Instance();
    ASSERT_TRUE(audio.CachedClip("BGM1"));
    EXPECT_NEAR(audio.CachedClip("BGM1")->Length(), 8.f, 0.01f);
    EXPECT_TRUE(audio.CachedClip("Drop"));
    EXPECT_FALSE(audio.CachedClip("MoveLock")) << "not marked for preloading";
    EXPECT_FALSE(audio.CachedClip("Gone"));
    audio.PlayBGM("BGM1");
    EXPECT_EQ(audio.BgmSource().Clip()->Name(), "BGM1");
}

} // namespace
