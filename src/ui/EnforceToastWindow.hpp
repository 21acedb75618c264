#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "ui/UIWindow.hpp"

namespace Engine::UI {
class Text;
}

namespace HotfixModule {

// A short message over everything (the interface manager's toasts): the text "ToastText" shows
// the localised text of the data (a key, or a text without a key, shown as it is) for
// kShowSeconds of real time, then the toast hides. Showing it again restarts the time. Main
// thread only.
class EnforceToastWindow final : public UIWindow {
public:
    static constexpr float kShowSeconds = 2.f;

    void Show(std::any data) override;
    void FrameUpdate() override;

protected:
    void GetChild() override;

private:
    Engine::ComponentRef<Engine::UI::Text> _toastText;
    float _remaining = 0.f;
};

} // namespace HotfixModule
