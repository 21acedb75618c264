#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "ui/UIWindow.hpp"

namespace Engine::UI {
class Text;
}

namespace HotfixModule {

// The main screen (UIWindows::MainWindow): the level the player stands on and a play button that
// opens its level prepare pop-up. Its first opening builds the main map unless it is built.
// Main thread only.
class MainWindow final : public UIWindow {
public:
    // `data` is not read.
    void Show(std::any data) override;
    // Hides, and lets the resource bar go for the main screen.
    void Hide() override;
    void OnPlayButton();

protected:
    void Init() override;
    void GetChild() override;

private:
    Engine::ComponentRef<Engine::UI::Text> _levelText;
};

} // namespace HotfixModule
