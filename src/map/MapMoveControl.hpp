#pragma once

#include "engine/core/Math.hpp"
#include "frame/runtime/MonoSingleton.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class Camera;
}

namespace HotfixModule {

// Scrolls the main map up and down by moving the interface camera: a drag with the primary
// pointer (the mouse on a desktop, the first finger on a touch screen) moves the camera by half
// the pointer's move, a release leaves it gliding with a decaying speed, and a rubber band damps
// moves beyond the bounds, with a hard stop EXTRA_VIEW_DISTANCE below the bottom one. Every move
// is announced with "UICameraWillBeMove" (payload the camera's new position, Engine::Vector3),
// which makes the map show what is in view. Main thread only.
class MapMoveControl final : public MonoSingleton<MapMoveControl> {
public:
    static constexpr float MOVE_MAP_SPEED = 0.5f;
    float EXTRA_VIEW_DISTANCE = 1.f; // world units the view's bottom may go below the bottom bound

    // Follows the pop-ups' show and hide events, so that no drag starts while one is open.
    // Called once by the main screen.
    void Init();
    // The main screen is shown (true also forgets every open pop-up) or hidden.
    void SetMainWindowShowState(bool isShow);
    // Moves the camera to (x, y) with y clamped so that the view stays inside the bounds (the top
    // bound wins when the map is shorter than the view).
    void SetCameraPos(float x, float y);
    void SetBound(float top, float bottom);
    void SetPlayMapUnlockNewLevelAniState(bool isPlaying);
    void OnEndDrag() { _isDraging = false; }

    float TopBound() const { return _topBound; }
    float BottomBound() const { return _bottomBound; }
    // The interface camera, or null before the render manager has one.
    static Engine::Camera* UICamera();
    float UICameraTopPos() const;
    float UICameraBottomPos() const;
    bool isCanDrag() const;
    bool IsDraging() const { return _isDraging; }
    // A pop-up is open over the main screen.
    bool IsAnyPopUpShowing() const { return !allShowWindowNameList.empty(); }
    Engine::Vector2 Velocity() const { return _velocity; }

    // The rubber band: how far a move `delta` (world units, upward positive) really goes with the
    // view's edges at `top` and `bottom`. Zero when it would take the bottom edge more than
    // `extra` below `bottomBound`.
    static float CorrectDelta(
        float delta, float top, float bottom, float topBound, float bottomBound, float extra);

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void BeginDrag();
    void DragStep();
    void ApplyMove();
    Engine::Vector3 PointerWorld() const;

    bool _isDraging = false;
    float _topBound = 0.f;
    float _bottomBound = 0.f;
    Engine::Vector2 _velocity;
    Engine::Vector3 _lastPos;
    Engine::Vector3 _curPointerDelta;
    bool _isMainWindowShow = false;
    bool _isPlayMapUnlockAni = false;
    std::vector<std::string> allShowWindowNameList;
    std::uint64_t showListener_ = 0;
    std::uint64_t hideListener_ = 0;
};

} // namespace HotfixModule
