#pragma once

#include "engine/scene/Component.hpp"

#include <string>

namespace Engine::UI {

// Puts the localised text of `key` into the Text on the same object whenever the object
// becomes active, so a template's fixed texts follow the language. Main thread only.
class LocalizedText final : public Component {
public:
    std::string key;

    // The text of `key` into the Text now (nothing without a key or a Text).
    void Apply();

protected:
    void OnEnable() override { Apply(); }
};

} // namespace Engine::UI
