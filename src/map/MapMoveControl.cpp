/*
 * Turns pointer drags into vertical moves of the interface camera and lets the camera glide after
 * the release. Update reads the pointer and runs BeginDrag and then DragStep, which leaves a delta
 * and a velocity behind; LateUpdate uses up that velocity once the drag is over. Both paths end in
 * ApplyMove, which damps the shared _curPointerDelta through CorrectDelta, while SetCameraPos
 * places the camera directly and clamps instead. The window names gathered by Init's listeners and
 * two flags decide in isCanDrag whether pointer input is read.
 */
#include "map/MapMoveControl.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/render/RenderManager.hpp"
#include "ui/UIManager.hpp"

#include <algorithm>
#include <any>
#include <cmath>

namespace HotfixModule {

void MapMoveControl::Init()
{
    auto& bus = Engine::MessageBus::Instance();
    // A nonzero showListener_ marks both listeners as registered, so a repeated call adds no
    // second pair.
    if (showListener_)
        return;
    showListener_ = bus.AddListener(Native::GameEvent::EnforceWindowShow, [this](const std::any& payload) {
        // The pointer form of any_cast gives null for a payload that is not a std::string, so such
        // an event is ignored instead of throwing.
        const auto* name = std::any_cast<std::string>(&payload);
        if (name
            && std::find(allShowWindowNameList.begin(), allShowWindowNameList.end(), *name)
                == allShowWindowNameList.end())
            allShowWindowNameList.push_back(*name);
    });
    hideListener_ = bus.AddListener(Native::GameEvent::EnforceWindowHide, [this](const std::any& payload) {
        if (const auto* name = std::any_cast<std::string>(&payload))
            std::erase(allShowWindowNameList, *name);
    });
}

void MapMoveControl::OnDestroy()
{
    auto& bus = Engine::MessageBus::Instance();
    // Both callbacks capture this, so they must not outlive the object.
    if (showListener_) {
        bus.RemoveListener(Native::GameEvent::EnforceWindowShow, showListener_);
        bus.RemoveListener(Native::GameEvent::EnforceWindowHide, hideListener_);
    }
}

void MapMoveControl::SetMainWindowShowState(bool isShow)
{
    _isMainWindowShow = isShow;
    if (isShow)
        allShowWindowNameList.clear();
}

void MapMoveControl::SetBound(float top, float bottom)
{
    _topBound = top;
    _bottomBound = bottom;
}

void MapMoveControl::SetPlayMapUnlockNewLevelAniState(bool isPlaying)
{
    _isPlayMapUnlockAni = isPlaying;
}

Engine::Camera* MapMoveControl::UICamera()
{
    return RenderManager::Instance().UICamera();
}

float MapMoveControl::UICameraTopPos() const
{
    const Engine::Camera* camera = UICamera();
    // The size is half the view's height: at y 3 with size 5 the top edge is 8.
    return camera ? camera->gameObject().transform().position().y + camera->orthographicSize : 0.f;
}

float MapMoveControl::UICameraBottomPos() const
{
    const Engine::Camera* camera = UICamera();
    return camera ? camera->gameObject().transform().position().y - camera->orthographicSize : 0.f;
}

bool MapMoveControl::isCanDrag() const
{
    return allShowWindowNameList.empty() && _isMainWindowShow && !_isPlayMapUnlockAni
        && UIManager::IsCanUIOperation();
}

void MapMoveControl::SetCameraPos(float x, float y)
{
    Engine::Camera* camera = UICamera();
    if (!camera)
        return;
    const float size = camera->orthographicSize;
    // With bounds 20 and 0 and size 5, y 18 becomes 15 and y 2 becomes 5.
    if (y + size > _topBound)
        y = _topBound - size;
    else if (y - size < _bottomBound)
        y = _bottomBound + size;
    Engine::Transform& transform = camera->gameObject().transform();
    const Engine::Vector3 position { x, y, transform.position().z };
    // Listeners get the target position while the camera still stands at its old one.
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::UICameraWillBeMove, position);
    transform.SetPosition(position);
}

float MapMoveControl::CorrectDelta(
    float delta, float top, float bottom, float topBound, float bottomBound, float extra)
{
    const float movedBottom = bottom + delta;
    // This stop tests the undamped move and exists only at the bottom; the top has damping alone.
    if (movedBottom < bottomBound - extra)
        return 0.f;
    float overshoot = 0.f;
    if (delta > 0.f && top + delta > topBound)
        overshoot = top + delta - topBound;
    else if (delta < 0.f && movedBottom < bottomBound)
        overshoot = movedBottom - bottomBound;
    const float view = top - bottom;
    const float sign = overshoot < 0.f ? -1.f : 1.f;
    // Damping carries the overshoot's sign, so subtracting it shortens the move in either
    // direction. With the view from 0 to 10, a top bound of 12 and a delta of 4, the overshoot is
    // 2, the damping 10 * (1 - 1 / 1.11), about 0.99, and the result about 3.01. No overshoot
    // gives no damping, and the view test avoids a division by zero.
    const float damping
        = view > 0.f ? sign * view * (1.f - 1.f / (std::fabs(overshoot) * 0.55f / view + 1.f)) : 0.f;
    return delta - damping;
}

Engine::Vector3 MapMoveControl::PointerWorld() const
{
    const Engine::Camera* camera = RenderManager::Instance().MainCamera();
    const Engine::Vector2 screen = Engine::PointerInput::Instance().Position(Engine::PointerInput::kPrimary);
    return camera ? camera->ScreenToWorldPoint({ screen.x, screen.y, 0.f })
                  : Engine::Vector3 { screen.x, screen.y, 0.f };
}

void MapMoveControl::BeginDrag()
{
    if (_isDraging)
        return;
    _isDraging = true;
    // The press position is the first reference point; without it the first DragStep would measure
    // from where the previous drag ended.
    _lastPos = PointerWorld();
}

void MapMoveControl::DragStep()
{
    const Engine::Vector3 pointer = PointerWorld();
    // Previous minus current moves the camera against the pointer: from y 3.0 to 2.6 the delta is
    // 0.4 * 0.5 = 0.2 upward.
    _curPointerDelta = { (_lastPos.x - pointer.x) * MOVE_MAP_SPEED, (_lastPos.y - pointer.y) * MOVE_MAP_SPEED,
        (_lastPos.z - pointer.z) * MOVE_MAP_SPEED };
    ApplyMove();
    _lastPos = pointer;
    const float frame = Engine::Time::Instance().DeltaTime();
    // ApplyMove has already damped the delta, so the speed matches the move really made: 0.2 in a
    // 0.02 s frame gives 10 per second.
    _velocity = { 0.f, frame > 0.f ? _curPointerDelta.y / frame : 0.f };
}

// One pointer for mouse and touch: the desktop's mouse is the primary pointer.
void MapMoveControl::Update()
{
    if (!isCanDrag())
        return;
    const Engine::PointerInput& input = Engine::PointerInput::Instance();
    const int pointer = Engine::PointerInput::kPrimary;
    if (input.GetButtonDown(pointer))
        BeginDrag();
    else if (input.GetButtonUp(pointer))
        _isDraging = false;
    else if (input.GetButton(pointer) && _isDraging)
        DragStep();
}

// isCanDrag is not consulted here, so a glide in progress goes on while new input is refused.
void MapMoveControl::LateUpdate()
{
    if (_curPointerDelta.y == 0.f || _isDraging)
        return;
    if (_velocity.x * _velocity.x + _velocity.y * _velocity.y < 9.9999994e-11f)
        return;
    const float frame = Engine::Time::Instance().DeltaTime();
    // At 0.02 s the pull is 0.2, so a speed of 10 drops to 8 and the move is 0.16. The clamp keeps
    // a frame longer than 0.1 s from reversing the speed.
    const float pull = std::clamp(frame * 10.f, 0.f, 1.f);
    _velocity = { _velocity.x - _velocity.x * pull, _velocity.y - _velocity.y * pull };
    _curPointerDelta = { _velocity.x * frame, _velocity.y * frame, 0.f };
    ApplyMove();
}

void MapMoveControl::ApplyMove()
{
    Engine::Camera* camera = UICamera();
    if (!camera)
        return;
    // The corrected value is written back because DragStep derives the speed from it; a zero
    // result makes LateUpdate end the glide.
    _curPointerDelta.y = CorrectDelta(_curPointerDelta.y, UICameraTopPos(), UICameraBottomPos(), _topBound,
        _bottomBound, EXTRA_VIEW_DISTANCE);
    if (_curPointerDelta.y == 0.f)
        _curPointerDelta = {};
    Engine::Transform& transform = camera->gameObject().transform();
    const Engine::Vector3 now = transform.position();
    const Engine::Vector3 position { now.x, now.y + _curPointerDelta.y, now.z };
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::UICameraWillBeMove, position);
    transform.SetPosition(position);
}

} // namespace HotfixModule
