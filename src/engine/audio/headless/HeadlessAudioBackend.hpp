#pragma once

#include "engine/audio/AudioBackend.hpp"

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

// Silent output that keeps every voice's state and records each request, for tests and
// `--headless`. Voices end by the engine's real-time clock (the stepped clock headless).
class HeadlessAudioBackend final : public AudioBackend {
public:
    struct Record {
        enum class Op { Play, SetGain, Stop };
        Op op = Op::Play;
        VoiceId voice = kNoVoice;
        std::string clip;
        bool loop = false;
        float gain = 0.f;
        double time = 0.0; // real seconds since start
    };

    // Reads the length of WAV files from their header; other existing files load with length 0.
    std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file) override;
    VoiceId Play(const AudioClip& clip, bool loop, float gain) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;

    // The latest requests, oldest first (a long run keeps only the last kMaxRecords).
    const std::deque<Record>& Records() const { return records_; }
    // Names of the clips started, in order.
    std::vector<std::string> Played() const;
    // Current gain of a voice; 0 for an unknown one.
    float Gain(VoiceId voice) const;
    void ClearRecords() { records_.clear(); }

private:
    struct Voice {
        std::string clip;
        bool loop = false;
        float gain = 0.f;
        double endTime = 0.0;
        bool stopped = false;
    };
    std::unordered_map<VoiceId, Voice> voices_;
    void Keep(Record record);

    static constexpr std::size_t kMaxRecords = 4096;
    std::deque<Record> records_;
    VoiceId nextVoice_ = 1;
};

} // namespace Engine
