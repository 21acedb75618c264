#include "board/input/InputManager.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/input/TouchArea.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Layers.hpp"
#include "engine/ui/EventSystem.hpp"
#include "frame/render/RenderManager.hpp"

#include <cmath>

namespace MatchCore {

void InputManager::Update()
{
    const Engine::PointerInput& pointer = Engine::PointerInput::Instance();
    const bool pressed = pointer.GetButtonDown(Engine::PointerInput::kPrimary);
    const bool released = pointer.GetButtonUp(Engine::PointerInput::kPrimary);
    if (pressed)
        Press();
    else if (pointer.GetButton(Engine::PointerInput::kPrimary))
        Hold();
    if (released) {
        Release();
        touchObject = {};
        touchArea = {};
    }
}

Engine::Collider2D* InputManager::Query(Engine::Vector2* scenePosition) const
{
    const Engine::Camera* camera = RenderManager::Instance().MainCamera();
    if (!camera)
        return nullptr;
    const Engine::Vector2 position = Engine::PointerInput::Instance().WorldPosition(*camera);
    if (scenePosition)
        *scenePosition = position;
    const int layer = Engine::Layers::NameToLayer(MatchGlobalData::LAYERMASK_ITEM);
    return Engine::Physics2D::Instance().OverlapPoint(position, 1 << layer);
}

bool InputManager::IsInterfaceSelected()
{
    return Engine::UI::EventSystem::Instance().currentSelectedGameObject() != nullptr;
}

void InputManager::Press()
{
    Engine::Vector2 position;
    Engine::Collider2D* hit = Query(&position);
    // The board's colliders stand in for the interface's full-screen catcher.
    pressTaken_ = hit != nullptr;
    if (!hit || IsInterfaceSelected())
        return;
    _mousePos = position;
    touchObject = &hit->gameObject();
    touchArea = hit->gameObject().GetComponent<TouchArea>();
    if (const TouchArea* area = touchArea.Get()) {
        if (LeftTouchDownCallBack)
            LeftTouchDownCallBack(*area);
    } else if (LeftTouchDownOnEmptySpaceCallBack) {
        LeftTouchDownOnEmptySpaceCallBack();
    }
}

void InputManager::Hold()
{
    const Engine::GameObject* pressed = touchObject.Get();
    if (!pressed)
        return;
    Engine::Vector2 position;
    Engine::Collider2D* hit = Query(&position);
    if (!hit || &hit->gameObject() == pressed)
        return;
    touchObject = {};
    _deltaPos = position - _mousePos;
    Engine::Vector2 direction;
    if (std::fabs(_deltaPos.x) > std::fabs(_deltaPos.y))
        direction = { _deltaPos.x > 0.f ? 1.f : -1.f, 0.f };
    else if (_deltaPos.y != 0.f)
        direction = { 0.f, _deltaPos.y > 0.f ? 1.f : -1.f };
    if (TouchMoveCallBack)
        TouchMoveCallBack(direction);
}

void InputManager::Release()
{
    Engine::Collider2D* hit = Query(nullptr);
    if (!hit || !pressTaken_ || IsInterfaceSelected())
        return;
    touchArea = hit->gameObject().GetComponent<TouchArea>();
    if (const TouchArea* area = touchArea.Get(); area && LeftTouchUpCallBack)
        LeftTouchUpCallBack(*area);
}

} // namespace MatchCore
