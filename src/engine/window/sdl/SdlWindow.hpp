#pragma once

#include "engine/window/Window.hpp"

#include <cstdint>
#include <map>

union SDL_Event;

namespace Engine {

// An SDL video window. Mouse buttons map to pointers 0 (left) and 1 (right); fingers take
// pointer 0 and then 2, 3, ... in the order they touch down.
class SdlWindow final : public Window {
public:
    // None after a logged error when SDL video or the window cannot start.
    static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings);
    ~SdlWindow() override;

    void PumpEvents() override;
    bool CloseRequested() const override { return closeRequested_; }
    SDL_Window* Handle() const override { return window_; }

    // Window coordinates (points, y down) to logical-screen pixels (y up).
    Vector2 ToScreen(Vector2 windowPoint) const;

private:
    SdlWindow(WindowSettings settings, SDL_Window* window);
    void Dispatch(const SDL_Event& event);
    int FingerPointer(std::int64_t finger, bool pressed);

    SDL_Window* window_ = nullptr;
    bool closeRequested_ = false;
    std::map<std::int64_t, int> fingers_; // SDL finger id -> pointer id
};

} // namespace Engine
