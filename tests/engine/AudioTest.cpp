/*
 * Tests the audio system against a headless backend, then for a short stretch against the SDL one.
 * The fixture starts a runtime and adds two mixer groups; tests create sources, play clips and
 * read the resulting gains and play records from the backend. Clips end by engine time there, so
 * tests move the clock instead of waiting. The gain a voice gets is the product of its own volume
 * and its group's gain.
 */
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/headless/HeadlessAudioBackend.hpp"
#include "engine/audio/sdl/SdlAudioBackend.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Time.hpp"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

using Engine::AudioClip;
using Engine::AudioMixer;
using Engine::AudioSystem;
using Engine::HeadlessAudioBackend;

// A mono 16-bit WAV of `seconds` of silence.
void WriteWav(const std::filesystem::path& file, int rate, float seconds)
{
    // Shifting out the low byte first gives the little-endian order WAV needs on any host.
    auto put32 = [](std::ofstream& o, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            o.put(char(v >> (8 * i)));
    };
    auto put16 = [](std::ofstream& o, std::uint16_t v) {
        o.put(char(v));
        o.put(char(v >> 8));
    };
    // The fraction is cut off: 0.25 s at 22050 Hz gives 5512 samples, so 11024 data bytes and a
    // RIFF size of 11060, which counts the 36 header bytes after that field.
    std::uint32_t samples = static_cast<std::uint32_t>(rate * seconds);
    std::ofstream o(file, std::ios::binary);
    o << "RIFF";
    put32(o, 36 + samples * 2);
    o << "WAVEfmt ";
    put32(o, 16);
    put16(o, 1);
    put16(o, 1);
    put32(o, rate);
    put32(o, rate * 2);
    put16(o, 2);
    put16(o, 16);
    o << "data";
    put32(o, samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        put16(o, 0);
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        system.Mixer().AddGroup("Music", "MusicVolume", 0.f);
        system.Mixer().AddGroup("Sound", "SoundVolume", 0.f);
    }
    void Advance(float seconds) { Engine::Time::Instance().BeginFrame(seconds); }

    // Member order matters: the runtime is built before the references below fetch the system and
    // its backend, and it is destroyed after the clips.
    Engine::Runtime rt;
    AudioSystem& system = AudioSystem::Instance();
    HeadlessAudioBackend& backend = dynamic_cast<HeadlessAudioBackend&>(system.Backend());
    std::shared_ptr<AudioClip> beep = std::make_shared<AudioClip>("beep", 0.5f);
    std::shared_ptr<AudioClip> song = std::make_shared<AudioClip>("song", 3.f);
};

TEST_F(AudioTest, MixerLevelsAreDecibels)
{
    struct Case {
        float db;
        float gain;
    };
    for (Case c : { Case { 0.f, 1.f }, Case { -6.0206f, 0.5f }, Case { 20.f, 10.f }, Case { -80.f, 0.f },
             Case { -100.f, 0.f } })
        EXPECT_NEAR(AudioMixer::DbToGain(c.db), c.gain, 1e-4f) << c.db;

    // A marker value, to show that a failed read leaves the output alone.
    float value = 5.f;
    EXPECT_FALSE(system.Mixer().SetFloat("Nope", 1.f));
    EXPECT_FALSE(system.Mixer().GetFloat("Nope", value));
    EXPECT_EQ(value, 5.f);
    EXPECT_TRUE(system.Mixer().SetFloat("MusicVolume", -80.f));
    EXPECT_TRUE(system.Mixer().GetFloat("MusicVolume", value));
    EXPECT_EQ(value, -80.f);
}

TEST_F(AudioTest, SourceGainFollowsVolumeAndGroupLevel)
{
    auto music = system.CreateSource();
    music->SetOutputGroup("Music");
    music->SetClip(song);
    music->SetLoop(true);
    music->SetVolume(0.5f);
    music->Play();
    auto voice = backend.Records().back().voice;
    EXPECT_FLOAT_EQ(backend.Gain(voice), 0.5f);

    // At -80 dB the plain formula would still give 0.0001; the group has to be fully silent.
    system.Mixer().SetFloat("MusicVolume", -80.f);
    EXPECT_FLOAT_EQ(backend.Gain(voice), 0.f);
    EXPECT_TRUE(music->IsPlaying()) << "a muted group keeps playing";
    system.Mixer().SetFloat("MusicVolume", 0.f);
    music->SetVolume(2.f);
    EXPECT_FLOAT_EQ(music->Volume(), 1.f);
    EXPECT_FLOAT_EQ(backend.Gain(voice), 1.f);

    Advance(10.f);
    EXPECT_TRUE(music->IsPlaying()) << "looping";
    music->SetClip(beep);
    EXPECT_FALSE(music->IsPlaying()) << "another clip stops the playing one";
}

TEST_F(AudioTest, OneShotsOverlapAndClipsEndOnTheClock)
{
    auto effects = system.CreateSource();
    effects->SetOutputGroup("Sound");
    effects->PlayOneShot(*beep);
    effects->PlayOneShot(*beep, 0.5f);
    EXPECT_EQ(backend.Played(), (std::vector<std::string> { "beep", "beep" }));
    auto second = backend.Records().back().voice;
    // Changing the group reaches voices already playing: one-shot scale 0.5 times group gain 0.5
    // is 0.25.
    system.Mixer().SetFloat("SoundVolume", -6.0206f);
    EXPECT_NEAR(backend.Gain(second), 0.25f, 1e-4f);

    effects->SetClip(beep);
    effects->Play();
    Advance(0.4f);
    EXPECT_TRUE(effects->IsPlaying());
    Advance(0.2f);
    EXPECT_FALSE(effects->IsPlaying());
}

TEST(AudioLifetime, SourcesOutlivingTheSystemGoSilent)
{
    auto song = std::make_shared<AudioClip>("song", 3.f);
    // Declared outside the inner block so that it outlives the runtime; the calls after the block
    // must then do nothing.
    std::unique_ptr<Engine::AudioSource> kept;
    {
        Engine::Runtime rt;
        kept = AudioSystem::Instance().CreateSource();
        kept->SetClip(song);
        kept->Play();
        EXPECT_TRUE(kept->IsPlaying());
    }
    EXPECT_FALSE(kept->IsPlaying());
    kept->Play();
    kept->PlayOneShot(*song);
    kept.reset();
}

TEST_F(AudioTest, LoadsWavLengthAndReportsMissingFiles)
{
    auto dir = std::filesystem::temp_directory_path() / ("audio-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    WriteWav(dir / "Drop.wav", 22050, 0.25f);
    auto clip = system.LoadClip(dir / "Drop.wav");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "Drop");
    EXPECT_NEAR(clip->Length(), 0.25f, 1e-3f);
    EXPECT_FALSE(system.LoadClip(dir / "missing.wav"));

    // The real device, through SDL's silent driver.
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // SDL reads the driver variable when audio starts, so it is set before this; the 0 keeps a
    // driver already chosen in the environment.
    auto sdl = Engine::SdlAudioBackend::Open();
    ASSERT_TRUE(sdl);
    auto real = sdl->LoadClip(dir / "Drop.wav");
    ASSERT_TRUE(real);
    EXPECT_NEAR(real->Length(), 0.25f, 0.01f);
    // Looped so that the 0.25 s clip cannot run out in real time before the checks.
    auto voice = sdl->Play(*real, true, 0.5f);
    EXPECT_TRUE(sdl->IsPlaying(voice));
    // Music and an effect both at full gain are mixed below full scale together.
    sdl->SetGain(voice, 1.f);
    auto effect = sdl->Play(*real, true, 1.f);
    int playing = 0;
    int sum = 0;
    // Scans past the default channel count in case more were allocated. Passing -1 below reads a
    // volume without changing it; two unscaled voices would sum to twice MIX_MAX_VOLUME.
    for (int channel = 0; channel < MIX_CHANNELS * 2; ++channel)
        if (Mix_Playing(channel)) {
            ++playing;
            sum += Mix_Volume(channel, -1);
        }
    EXPECT_EQ(playing, 2);
    EXPECT_GT(sum, 0);
    EXPECT_LE(sum, MIX_MAX_VOLUME);
    sdl->Stop(effect);
    sdl->Stop(voice);
    EXPECT_FALSE(sdl->IsPlaying(voice));
    EXPECT_EQ(sdl->Play(*beep, false, 1.f), Engine::AudioBackend::kNoVoice) << "a clip of another backend";
    // SDL_mixer chunks have to be freed before the mixer closes, so the clip goes first.
    real.reset();
    sdl.reset();
    std::filesystem::remove_all(dir);
}

} // namespace
