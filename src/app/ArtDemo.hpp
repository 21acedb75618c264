#pragma once

#include "engine/core/FrameHooks.hpp"

namespace App {

// `game --demo`: the game's own art on a sample board, with an interface around it, so the
// pictures can be looked at in a window or a screenshot. Builds its scene when made and draws
// its interface every frame until it goes away.
class ArtDemo final {
public:
    ArtDemo();
    ~ArtDemo();
    ArtDemo(const ArtDemo&) = delete;
    ArtDemo& operator=(const ArtDemo&) = delete;

private:
    void BuildBoard();
    void DrawInterface();

    Engine::FrameHooks::HookId hook_ = 0;
};

} // namespace App
