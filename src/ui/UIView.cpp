#include "ui/UIView.hpp"

#include "engine/scene/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"
#include "ui/UIButton.hpp"

#include <string>

namespace HotfixModule {

Engine::GameObject* UIView::FindChildObject(std::string_view name) const
{
    Engine::Transform* root = transform();
    Engine::Transform* child = root ? TransformExt::FindTransform(*root, name) : nullptr;
    if (!child) {
        LogMissing(name);
        return nullptr;
    }
    return &child->gameObject();
}

void UIView::AddButtonListener(Engine::UI::Button* button, std::function<void()> call)
{
    if (button)
        button->onClick().AddListener(std::move(call));
}

void UIView::AddButtonListener(UIButton* button, std::function<void()> call)
{
    if (button)
        button->onClick().AddListener(std::move(call));
}

Engine::UI::Text* UIView::LabelOf(UIButton* button)
{
    Engine::Transform* label
        = button ? TransformExt::FindTransform(button->gameObject().transform(), "Text") : nullptr;
    return label ? label->gameObject().GetComponent<Engine::UI::Text>() : nullptr;
}

void UIView::LogMissing(std::string_view name) const
{
    const Engine::GameObject* root = sceneObject();
    LogManager::LogError((root ? root->name() : std::string("a window")) + ": the template has no working "
        + std::string(name));
}

} // namespace HotfixModule
