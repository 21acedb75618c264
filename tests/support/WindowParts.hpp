#pragma once

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/tools/TransformExt.hpp"
#include "ui/UIWindow.hpp"

#include <string>
#include <string_view>

namespace TestSupport {

// The node `name` anywhere below a window; null without the window or the node.
inline Engine::GameObject* Part(HotfixModule::UIWindow* window, std::string_view name)
{
    Engine::Transform* part
        = window && window->transform() ? TransformExt::FindTransform(*window->transform(), name) : nullptr;
    return part ? &part->gameObject() : nullptr;
}

// The text the node `name` of a window shows; "<none>" without the node.
inline std::string TextOf(HotfixModule::UIWindow* window, std::string_view name)
{
    Engine::GameObject* part = Part(window, name);
    return part ? part->GetComponent<Engine::UI::Text>()->text() : "<none>";
}

} // namespace TestSupport
