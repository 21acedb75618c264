#include "engine/ui/LocalizedText.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Localization.hpp"
#include "engine/ui/Text.hpp"

namespace Engine::UI {

void LocalizedText::Apply()
{
    auto* text = gameObject().GetComponent<Text>();
    if (text && !key.empty())
        text->SetText(Localization::Instance().GetText(key, true));
}

} // namespace Engine::UI
