#include "engine/audio/AudioBackend.hpp"

#include "engine/audio/headless/HeadlessAudioBackend.hpp"
#include "engine/audio/sdl/SdlAudioBackend.hpp"
#include "engine/core/Log.hpp"

namespace Engine {

std::unique_ptr<AudioBackend> AudioBackend::Create(bool headless)
{
    if (!headless) {
        if (auto sdl = SdlAudioBackend::Open())
            return sdl;
        Debug::LogWarning("audio: playing silently");
    }
    return std::make_unique<HeadlessAudioBackend>();
}

} // namespace Engine
