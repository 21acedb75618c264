#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "ui/EnforceWindow.hpp"

namespace Engine::UI {
class Text;
}

namespace HotfixModule {

// The success words after a win (EnforceWindows::EnforcePopupWordsWindow): shows them for
// ALL_ANI_NEED_TIME, hides itself and, on hiding, sends PopupWordsWindowOnHide with whether its
// data was "Completed" (without data the last answer stands). Main thread only.
class EnforcePopupWordsWindow final : public EnforceWindow {
public:
    static constexpr float ALL_ANI_NEED_TIME = 1.f; // real seconds

    // `data`: the text "Completed" for the success words.
    void Show(std::any data) override;
    void Hide() override;

protected:
    void GetChild() override;
    void DoShowAnimation() override;

private:
    bool isSuccess = false;
    Engine::ComponentRef<Engine::UI::Text> _wordsText;
};

} // namespace HotfixModule
