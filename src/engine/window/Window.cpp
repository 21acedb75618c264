#include "engine/window/Window.hpp"

#include "engine/core/Log.hpp"
#include "engine/window/headless/HeadlessWindow.hpp"
#include "engine/window/sdl/SdlWindow.hpp"

#include <algorithm>

namespace Engine {

std::unique_ptr<Window> Window::Create(bool headless, const WindowSettings& settings)
{
    if (!headless) {
        if (auto sdl = SdlWindow::Open(settings))
            return sdl;
        Debug::LogError("window: running without a window");
    }
    return std::make_unique<HeadlessWindow>(settings);
}

Rect Letterbox(Vector2 logical, Vector2 output)
{
    if (logical.x <= 0.f || logical.y <= 0.f || output.x <= 0.f || output.y <= 0.f)
        return {};
    float scale = std::min(output.x / logical.x, output.y / logical.y);
    Vector2 size = logical * scale;
    return { (output.x - size.x) * 0.5f, (output.y - size.y) * 0.5f, size.x, size.y };
}

} // namespace Engine
