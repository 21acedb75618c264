#pragma once

#include "engine/scene/Component.hpp"
#include "engine/ui/EventHandlers.hpp"

#include <functional>

namespace Engine {
class ComponentFactory;
}

namespace HotfixModule {

// A long-press detector: pressed on its object, the first touch held still for thresholdStartTime
// starts the press (pressingCallBack gets its progress every frame), and held for thresholdTime
// fires pressedCallBack once and starts timing again. Moving or lifting the finger cancels
// (pressCancelCallBack). Templates name it "PressedEvent". Main thread only.
class PressedEvent final : public Engine::Component,
                           public Engine::UI::IPointerDownHandler,
                           public Engine::UI::IPointerUpHandler {
public:
    float ThresholdTime() const { return thresholdTime; }
    float ThresholdStartTime() const { return thresholdStartTime; }
    float GetPressedTime() const { return pressedTime; }

    std::function<void()> pressedCallBack;
    std::function<void(float)> pressingCallBack;
    std::function<void()> pressCancelCallBack;

    void OnPointerDown(Engine::UI::PointerEventData& data) override;
    void OnPointerUp(Engine::UI::PointerEventData& data) override;

    static void RegisterTemplateType(Engine::ComponentFactory& factory);

protected:
    void Update() override;

private:
    void Cancel();

    bool pressed = false;
    bool selected = false;
    float thresholdTime = 1.f;
    float thresholdStartTime = 0.1f;
    float pressedTime = 0.f;
};

} // namespace HotfixModule
