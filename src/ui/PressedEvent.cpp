/*
 * Times a touch that rests on the object by adding up frame time. The pointer handlers switch the
 * timing on and off through selected, while Update follows the first touch's phase and drives the
 * callbacks.
 */
#include "ui/PressedEvent.hpp"

#include "engine/core/Time.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/templates/ComponentFactory.hpp"

namespace HotfixModule {

void PressedEvent::OnPointerDown(Engine::UI::PointerEventData&)
{
    pressed = true;
    selected = true;
    pressedTime = 0.f;
}

void PressedEvent::OnPointerUp(Engine::UI::PointerEventData&)
{
    pressed = false;
    selected = false;
    if (pressCancelCallBack)
        pressCancelCallBack();
}

// Leaves selected set, so a finger that moved and then rests again is timed from zero without a
// new pointer down.
void PressedEvent::Cancel()
{
    pressed = false;
    pressedTime = 0.f;
    if (pressCancelCallBack)
        pressCancelCallBack();
}

void PressedEvent::Update()
{
    auto& input = Engine::PointerInput::Instance();
    if (!selected || input.TouchCount() == 0)
        return;
    switch (input.GetTouch(0).phase) {
    case Engine::TouchPhase::Began:
        pressedTime = 0.f;
        break;
    case Engine::TouchPhase::Ended:
    case Engine::TouchPhase::Moved:
        Cancel();
        break;
    case Engine::TouchPhase::Stationary:
        // Only frames in the stationary phase add time.
        pressedTime += Engine::Time::Instance().DeltaTime();
        if (pressedTime >= thresholdStartTime)
            pressed = true;
        break;
    }
    // The delay before the start is taken off first: with the default thresholds, 0.6 s held gives
    // (0.6 - 0.1) / 1 = 0.5.
    if (pressed && pressingCallBack)
        pressingCallBack((pressedTime - thresholdStartTime) / thresholdTime);
    if (pressedTime >= thresholdTime) {
        if (pressedCallBack)
            pressedCallBack();
        pressed = false;
        pressedTime = 0.f;
    }
}

void PressedEvent::RegisterTemplateType(Engine::ComponentFactory& factory)
{
    factory.Register<PressedEvent>("PressedEvent");
}

} // namespace HotfixModule
