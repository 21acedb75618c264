#pragma once

#include "engine/core/FrameHooks.hpp"
#include "engine/core/Math.hpp"

#include <cstdint>
#include <map>
#include <vector>

namespace Engine {

class Camera;

// Screen convention used by every pointer position: pixels of the logical 1080 x 1920 portrait
// screen, origin at the bottom-left corner, x to the right, y up (the engine's screen space). The
// window backend maps its own window pixels into this space before injecting.
struct PointerEvent {
    enum class Kind { Press, Drag, Release };
    Kind kind = Kind::Press;
    Vector2 screen;
    // 0: left mouse button or first finger; 1: right mouse button; 2 and up: further fingers.
    int pointerId = 0;
};

// A pointer seen as a touch. The mouse's primary button counts as the first finger, so touch
// code works on a desktop; the secondary button is never a touch.
enum class TouchPhase { Began, Moved, Stationary, Ended };
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition; // movement during this frame, screen pixels
    TouchPhase phase = TouchPhase::Began;
};

// The pointer state of the current frame, a Runtime service. Events injected between the end
// of one frame and the end of the next belong to that next frame: the window backend injects
// while it pumps its events at the start of a frame, tests inject before they step the loop.
// The per-frame part (FrameEvents, GetButtonDown/Up, touch phases) is cleared at EndOfFrame.
class PointerInput final {
public:
    static constexpr int kPrimary = 0;
    static constexpr int kSecondary = 1;
    static constexpr Vector2 kScreenSize { 1080.f, 1920.f };

    static PointerInput& Instance();
    PointerInput();
    ~PointerInput();
    PointerInput(const PointerInput&) = delete;
    PointerInput& operator=(const PointerInput&) = delete;

    // Main thread. A Press of a pointer already down counts as a Drag; a Drag or Release of a
    // pointer that is not down is ignored (it began outside the window or before a focus loss).
    void Inject(const PointerEvent& event);

    // This frame's accepted events, in arrival order (a Press re-read as a Drag is stored as one).
    const std::vector<PointerEvent>& FrameEvents() const { return frameEvents_; }
    // Whether the pointer went down / came up during this frame; a press and release in one
    // frame report both.
    bool GetButtonDown(int pointerId) const;
    bool GetButtonUp(int pointerId) const;
    // Whether the pointer is down now.
    bool GetButton(int pointerId) const;
    // Last known position of the pointer (kept after release); (0, 0) before its first event.
    Vector2 Position(int pointerId = kPrimary) const;
    // That position in the scene as `camera` sees it (the board asks its main camera).
    Vector2 WorldPosition(const Camera& camera, int pointerId = kPrimary) const;

    // Pointers that are down or came up this frame, excluding the secondary button, ordered
    // by pointer id.
    int TouchCount() const;
    // Asserts 0 <= index < TouchCount().
    Touch GetTouch(int index) const;

    // Counts the ends of frames; the FrameEvents of one value of it are one frame's.
    std::uint64_t FrameSerial() const { return frameSerial_; }

private:
    struct Pointer {
        bool down = false;
        bool pressedThisFrame = false;
        bool releasedThisFrame = false;
        bool movedThisFrame = false;
        Vector2 position;
        Vector2 frameStart; // position at the start of this frame, for the touch delta
    };
    void EndFrame();
    std::vector<Touch> Touches() const;

    std::map<int, Pointer> pointers_;
    std::vector<PointerEvent> frameEvents_;
    std::uint64_t frameSerial_ = 0;
    FrameHooks& hooks_;
    FrameHooks::HookId endOfFrameHook_ = 0;
};

} // namespace Engine
