#pragma once

#include <functional>
#include <map>
#include <string>

namespace Engine {

// Mixer groups whose levels are exposed float parameters in decibels. A source routed to a
// group is scaled by the group's level; -80 dB and below is silence.
class AudioMixer final {
public:
    static constexpr float kMuteDb = -80.f;

    // Linear factor of a level: 10^(dB / 20), exactly 0 at or below kMuteDb.
    static float DbToGain(float db);

    // Set-up: adds `group`, whose level is the parameter `parameter`, starting at `levelDb`.
    void AddGroup(const std::string& group, const std::string& parameter, float levelDb);
    // Sets an exposed parameter; false (nothing changes) for an unknown name.
    bool SetFloat(const std::string& parameter, float valueDb);
    // Reads an exposed parameter; false (value untouched) for an unknown name.
    bool GetFloat(const std::string& parameter, float& valueDb) const;
    // Linear factor of a group; 1 for no group or an unknown one.
    float GroupGain(const std::string& group) const;

    // Called after every change of a parameter (the audio system refreshes its voices).
    void SetChangeListener(std::function<void()> listener) { changed_ = std::move(listener); }

private:
    std::map<std::string, float> parameters_;
    std::map<std::string, std::string> groupParameter_;
    std::function<void()> changed_;
};

} // namespace Engine
