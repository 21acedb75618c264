#include "engine/audio/AudioMixer.hpp"

#include <cmath>

namespace Engine {

float AudioMixer::DbToGain(float db)
{
    return db <= kMuteDb ? 0.f : std::pow(10.f, db / 20.f);
}

void AudioMixer::AddGroup(const std::string& group, const std::string& parameter, float levelDb)
{
    groupParameter_[group] = parameter;
    parameters_[parameter] = levelDb;
    if (changed_)
        changed_();
}

bool AudioMixer::SetFloat(const std::string& parameter, float valueDb)
{
    auto it = parameters_.find(parameter);
    if (it == parameters_.end())
        return false;
    it->second = valueDb;
    if (changed_)
        changed_();
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& valueDb) const
{
    auto it = parameters_.find(parameter);
    if (it == parameters_.end())
        return false;
    valueDb = it->second;
    return true;
}

float AudioMixer::GroupGain(const std::string& group) const
{
    auto g = groupParameter_.find(group);
    if (g == groupParameter_.end())
        return 1.f;
    auto p = parameters_.find(g->second);
    return p == parameters_.end() ? 1.f : DbToGain(p->second);
}

} // namespace Engine
