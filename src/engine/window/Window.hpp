#pragma once

#include "engine/core/Math.hpp"

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

struct WindowSettings {
    std::string title = "Match-3";
    Vector2 logicalSize { 1080.f, 1920.f }; // the screen the game draws, in logical pixels
};

// The game's window: shows the logical portrait screen scaled to fit (letterboxed) and turns
// window events into engine input. Owned by the render system. Main thread only.
class Window {
public:
    // Headless has no window and no events; otherwise an SDL window (resizable, sized to fit the
    // desktop). A window that cannot open falls back to headless after an error.
    static std::unique_ptr<Window> Create(bool headless, const WindowSettings& settings);

    virtual ~Window() = default;

    // Handles the events that arrived since the last call. Mouse and touch presses, drags and
    // releases go to PointerInput in logical-screen pixels (origin bottom-left); a close request
    // is remembered.
    virtual void PumpEvents() = 0;
    // True once the user asked to close the window (SDL_QUIT).
    virtual bool CloseRequested() const = 0;
    // The SDL window, or null when headless.
    virtual SDL_Window* Handle() const = 0;
    const WindowSettings& Settings() const { return settings_; }

protected:
    explicit Window(WindowSettings settings)
        : settings_(std::move(settings))
    {
    }

private:
    WindowSettings settings_;
};

// Where a picture of `logical` size appears when fitted, centred and uniformly scaled into an
// output of `output` size. The result is in output units; x, y is the corner nearest the origin.
Rect Letterbox(Vector2 logical, Vector2 output);

} // namespace Engine
