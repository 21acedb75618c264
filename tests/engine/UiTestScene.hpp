#pragma once

// Builds small interface scenes for the toolkit's tests: overlay canvases over the 1080 x 1920
// screen and elements placed by their centre in screen pixels.

#include "engine/input/PointerInput.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "support/EngineFixture.hpp"

#include <string>

class UiTestScene : public TestSupport::EngineFixture {
protected:
    Engine::GameObject* MakeCanvas(const std::string& name, int order)
    {
        Engine::GameObject* o = Engine::SceneGraph::Instance().CreateGameObject(name);
        o->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(order);
        o->AddComponent<Engine::UI::CanvasScaler>();
        o->AddComponent<Engine::UI::GraphicRaycaster>();
        return o;
    }

    // An image element whose centre lies at `centre` in its parent's lower-left based space
    // (screen pixels directly under a canvas), `size` pixels large.
    template <class T = Engine::UI::Image>
    T* MakeElement(
        const std::string& name, Engine::GameObject* parent, Engine::Vector2 centre, Engine::Vector2 size)
    {
        Engine::GameObject* o = Engine::SceneGraph::Instance().CreateGameObject(name, parent);
        auto* rect = o->AddComponent<Engine::UI::RectTransform>();
        rect->SetAnchorMin({ 0.f, 0.f });
        rect->SetAnchorMax({ 0.f, 0.f });
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(centre);
        if constexpr (std::is_same_v<T, Engine::UI::Image>)
            return o->AddComponent<Engine::UI::Image>();
        else {
            o->AddComponent<Engine::UI::Image>();
            return o->AddComponent<T>();
        }
    }

    void Pointer(Engine::PointerEvent::Kind kind, Engine::Vector2 at, int id = Engine::PointerInput::kPrimary)
    {
        Engine::PointerInput::Instance().Inject({ kind, at, id });
    }
    // A press and release at one point, then one frame.
    void Tap(Engine::Vector2 at, int id = Engine::PointerInput::kPrimary)
    {
        Pointer(Engine::PointerEvent::Kind::Press, at, id);
        Pointer(Engine::PointerEvent::Kind::Release, at, id);
        StepFrames(1);
    }
};
