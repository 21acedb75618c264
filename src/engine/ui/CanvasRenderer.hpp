#pragma once

#include "engine/core/FrameHooks.hpp"

#include <vector>

namespace Engine {
class DrawList;
class RenderSystem;
} // namespace Engine

namespace Engine::UI {

class Canvas;

// Draws the interface, a Runtime service. Each frame, in a Render hook before the render
// system draws (order kDrawOrder), it walks every live root canvas (in hierarchy order) and its
// active objects in hierarchy order, and has each live graphic add itself to the frame's draw
// list: overlay canvases in screen pixels over every camera, the others in their camera's world
// on their objects' layers; all with the canvas's sorting layer and effective order, so later
// siblings draw on top.
class CanvasRenderer final {
public:
    static constexpr int kDrawOrder = 500;

    static CanvasRenderer& Instance();
    CanvasRenderer();
    ~CanvasRenderer();
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    // Adds the draw items of every live canvas to `list`; the Render hook does this each frame.
    void Emit(DrawList& list);

    // For Canvas: live canvases sign in and out.
    void Add(Canvas* canvas);
    void Remove(Canvas* canvas);

private:
    FrameHooks& hooks_;
    RenderSystem& render_;
    FrameHooks::HookId hook_ = 0;
    std::vector<Canvas*> canvases_;
};

} // namespace Engine::UI
