/*
 * Looks up a widget's raycasters afresh on each call and enables or disables them, if it has a
 * scene object.
 */
#include "ui/UIWidget.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/GraphicRaycaster.hpp"

namespace HotfixModule {

void UIWidget::SetInteractiveState(bool isShow)
{
    if (Engine::GameObject* root = sceneObject())
        for (auto* raycaster : root->GetComponentsInChildren<Engine::UI::GraphicRaycaster>(true))
            raycaster->SetEnabled(isShow);
}

} // namespace HotfixModule
