#include "engine/input/PointerInput.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/render/Camera.hpp"

#include <cassert>

namespace Engine {

PointerInput& PointerInput::Instance()
{
    return Service<PointerInput>();
}

PointerInput::PointerInput()
    : hooks_(FrameHooks::Instance())
{
    // Late in the phase so that everything else of the frame still sees this frame's input.
    endOfFrameHook_ = hooks_.Add(FramePhase::EndOfFrame, 1000, [this] { EndFrame(); });
}

// FrameHooks was made first, so it is destroyed after this service.
PointerInput::~PointerInput()
{
    hooks_.Remove(endOfFrameHook_);
}

void PointerInput::Inject(const PointerEvent& event)
{
    PointerEvent accepted = event;
    auto it = pointers_.find(event.pointerId);
    bool down = it != pointers_.end() && it->second.down;
    if (accepted.kind == PointerEvent::Kind::Press && down)
        accepted.kind = PointerEvent::Kind::Drag;
    if (accepted.kind != PointerEvent::Kind::Press && !down)
        return;

    Pointer& p = pointers_[event.pointerId];
    if (accepted.kind == PointerEvent::Kind::Press) {
        p.down = true;
        p.pressedThisFrame = true;
        p.frameStart = event.screen;
    } else if (accepted.kind == PointerEvent::Kind::Drag) {
        p.movedThisFrame = p.movedThisFrame || !(event.screen == p.position);
    } else {
        p.down = false;
        p.releasedThisFrame = true;
    }
    p.position = event.screen;
    frameEvents_.push_back(accepted);
}

bool PointerInput::GetButtonDown(int pointerId) const
{
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pressedThisFrame;
}

bool PointerInput::GetButtonUp(int pointerId) const
{
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.releasedThisFrame;
}

bool PointerInput::GetButton(int pointerId) const
{
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.down;
}

Vector2 PointerInput::Position(int pointerId) const
{
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? Vector2 {} : it->second.position;
}

Vector2 PointerInput::WorldPosition(const Camera& camera, int pointerId) const
{
    Vector2 screen = Position(pointerId);
    return camera.ScreenToWorldPoint({ screen.x, screen.y, 0.f }).XY();
}

std::vector<Touch> PointerInput::Touches() const
{
    std::vector<Touch> touches;
    for (const auto& [id, p] : pointers_) {
        if (id == kSecondary || !(p.down || p.releasedThisFrame))
            continue;
        Touch t;
        t.fingerId = id;
        t.position = p.position;
        t.deltaPosition = p.position - p.frameStart;
        if (p.releasedThisFrame)
            t.phase = TouchPhase::Ended;
        else if (p.pressedThisFrame)
            t.phase = TouchPhase::Began;
        else if (p.movedThisFrame)
            t.phase = TouchPhase::Moved;
        else
            t.phase = TouchPhase::Stationary;
        touches.push_back(t);
    }
    return touches;
}

int PointerInput::TouchCount() const
{
    return static_cast<int>(Touches().size());
}

Touch PointerInput::GetTouch(int index) const
{
    std::vector<Touch> touches = Touches();
    assert(index >= 0 && index < static_cast<int>(touches.size()) && "touch index out of range");
    return touches[static_cast<std::size_t>(index)];
}

void PointerInput::EndFrame()
{
    frameEvents_.clear();
    ++frameSerial_;
    for (auto& [id, p] : pointers_) {
        p.pressedThisFrame = false;
        p.releasedThisFrame = false;
        p.movedThisFrame = false;
        p.frameStart = p.position;
    }
}

} // namespace Engine
