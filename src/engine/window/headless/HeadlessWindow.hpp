#pragma once

#include "engine/window/Window.hpp"

namespace Engine {

// No window: no events arrive, and closing is never asked for.
class HeadlessWindow final : public Window {
public:
    explicit HeadlessWindow(WindowSettings settings)
        : Window(std::move(settings))
    {
    }

    void PumpEvents() override { }
    bool CloseRequested() const override { return false; }
    SDL_Window* Handle() const override { return nullptr; }
};

} // namespace Engine
