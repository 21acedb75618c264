#include "engine/render/RenderBackend.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/headless/HeadlessRenderBackend.hpp"
#include "engine/render/sdl/SdlRenderBackend.hpp"
#include "engine/window/Window.hpp"

namespace Engine {

std::unique_ptr<RenderBackend> RenderBackend::Create(
    bool headless, Window& window, int screenWidth, int screenHeight)
{
    if (!headless && window.Handle()) {
        if (auto sdl = SdlRenderBackend::Open(*window.Handle(), screenWidth, screenHeight))
            return sdl;
        Debug::LogError("render: drawing nothing");
    }
    return std::make_unique<HeadlessRenderBackend>();
}

} // namespace Engine
