#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "frame/localui/LocalBaseWindow.hpp"
#include "frame/localui/LocalEnforceArgs.hpp"

namespace Engine::UI {
class Button;
class Text;
}

// The forced-update / bad-network window (LocalUIWindows::LocalEnforceWindow). A forced update
// offers only the store; a failed version check offers a retry. It has no close.
class LocalEnforceWindow final : public LocalBaseWindow {
public:
    // `data`: a LocalEnforceArgs; none is a failed check without a retry.
    void Show(const std::any& data) override;

    // Logs "GoMarket" and opens the store page.
    void GoShopBtnClick();
    // Logs "BadNetworkBtn"; with a retry, closes the window and runs it.
    void BadNetworkBtnClick();

protected:
    // Lets its canvas render with the interface camera, finds "GoShopBtn", "UpdateText",
    // "ContentText" and "BadNetworkBtn" and binds the buttons.
    void Awake() override;
    // Shows the texts and the button of the case.
    void Start() override;

private:
    LocalEnforceArgs args_;
    Engine::ComponentRef<Engine::UI::Button> GoShopBtn;
    Engine::ComponentRef<Engine::UI::Text> UpdateText;
    Engine::ComponentRef<Engine::UI::Text> ContentText;
    Engine::ComponentRef<Engine::UI::Button> BadNetworkBtn;
};
