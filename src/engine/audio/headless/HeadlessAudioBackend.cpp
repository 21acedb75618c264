#include "engine/audio/headless/HeadlessAudioBackend.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

#include <array>
#include <cstdint>
#include <fstream>

namespace Engine {
namespace {

std::uint32_t ReadU32(const unsigned char* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
}

// Length in seconds from a RIFF/WAVE header; 0 when the file is not a WAV file.
float WavLength(std::ifstream& in)
{
    std::array<unsigned char, 12> riff {};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())
        || std::string(riff.begin(), riff.begin() + 4) != "RIFF"
        || std::string(riff.begin() + 8, riff.end()) != "WAVE")
        return 0.f;
    std::uint32_t byteRate = 0;
    std::array<unsigned char, 8> chunk {};
    while (in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
        std::string id(chunk.begin(), chunk.begin() + 4);
        std::uint32_t size = ReadU32(chunk.data() + 4);
        if (id == "fmt " && size >= 16) {
            std::array<unsigned char, 16> fmt {};
            if (!in.read(reinterpret_cast<char*>(fmt.data()), fmt.size()))
                return 0.f;
            byteRate = ReadU32(fmt.data() + 8);
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            return byteRate ? static_cast<float>(size) / static_cast<float>(byteRate) : 0.f;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0.f;
}

} // namespace

std::shared_ptr<AudioClip> HeadlessAudioBackend::LoadClip(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError("audio: cannot open " + file.string());
        return nullptr;
    }
    return std::make_shared<AudioClip>(file.stem().string(), WavLength(in));
}

AudioBackend::VoiceId HeadlessAudioBackend::Play(const AudioClip& clip, bool loop, float gain)
{
    double now = Time::Instance().RealtimeSinceStartup();
    std::erase_if(voices_, [this](const auto& entry) { return !IsPlaying(entry.first); });
    VoiceId id = nextVoice_++;
    voices_[id] = Voice { clip.Name(), loop, gain, now + clip.Length(), false };
    Keep({ Record::Op::Play, id, clip.Name(), loop, gain, now });
    return id;
}

void HeadlessAudioBackend::SetGain(VoiceId voice, float gain)
{
    auto it = voices_.find(voice);
    if (it == voices_.end() || !IsPlaying(voice))
        return;
    it->second.gain = gain;
    Keep({ Record::Op::SetGain, voice, it->second.clip, it->second.loop, gain,
        Time::Instance().RealtimeSinceStartup() });
}

void HeadlessAudioBackend::Stop(VoiceId voice)
{
    auto it = voices_.find(voice);
    if (it == voices_.end() || !IsPlaying(voice))
        return;
    it->second.stopped = true;
    Keep({ Record::Op::Stop, voice, it->second.clip, it->second.loop, it->second.gain,
        Time::Instance().RealtimeSinceStartup() });
}

bool HeadlessAudioBackend::IsPlaying(VoiceId voice) const
{
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.stopped)
        return false;
    return it->second.loop || Time::Instance().RealtimeSinceStartup() < it->second.endTime;
}

void HeadlessAudioBackend::Keep(Record record)
{
    records_.push_back(std::move(record));
    if (records_.size() > kMaxRecords)
        records_.pop_front();
}

std::vector<std::string> HeadlessAudioBackend::Played() const
{
    std::vector<std::string> names;
    for (const auto& r : records_)
        if (r.op == Record::Op::Play)
            names.push_back(r.clip);
    return names;
}

float HeadlessAudioBackend::Gain(VoiceId voice) const
{
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.f : it->second.gain;
}

} // namespace Engine
