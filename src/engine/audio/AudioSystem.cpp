#include "engine/audio/AudioSystem.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/core/Time.hpp"

#include <algorithm>

namespace Engine {

AudioSystem& AudioSystem::Instance()
{
    return Service<AudioSystem>();
}

AudioSystem::AudioSystem(Runtime& runtime)
{
    runtime.Get<Time>(); // the headless backend keeps time by it; make sure it outlives us
    backend_ = AudioBackend::Create(runtime.Options().headless);
    mixer_.SetChangeListener([this] {
        for (AudioSource* source : sources_)
            source->RefreshGains();
    });
}

AudioSystem::~AudioSystem()
{
    for (AudioSource* source : sources_)
        source->Detach();
}

std::unique_ptr<AudioSource> AudioSystem::CreateSource()
{
    std::unique_ptr<AudioSource> source(new AudioSource(*this));
    sources_.push_back(source.get());
    return source;
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::filesystem::path& file)
{
    return backend_->LoadClip(file);
}

void AudioSystem::Forget(AudioSource* source)
{
    std::erase(sources_, source);
}

} // namespace Engine
