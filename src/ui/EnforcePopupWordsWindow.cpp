/*
 * Shows a timed text and passes on the outcome it was opened with. Show settles isSuccess,
 * DoShowAnimation starts the timer that hides the window, and Hide broadcasts the flag.
 */
#include "ui/EnforcePopupWordsWindow.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/ui/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "ui/ResourcesBarWidget.hpp"
#include "ui/UIManager.hpp"

#include <string>

namespace HotfixModule {

void EnforcePopupWordsWindow::GetChild()
{
    EnforceWindow::GetChild();
    _wordsText = FindChild<Engine::UI::Text>("WordsText");
}

void EnforcePopupWordsWindow::Show(std::any data)
{
    if (data.has_value()) {
        const auto* words = std::any_cast<std::string>(&data);
        // A string literal put in a std::any is held as const char*, not std::string, so both
        // forms are tested.
        const auto* literal = std::any_cast<const char*>(&data);
        isSuccess = (words && *words == "Completed")
            || (literal && *literal && std::string(*literal) == "Completed");
    }
    if (Engine::UI::Text* text = _wordsText.Get())
        text->SetText(isSuccess ? Engine::UI::Localization::Instance().GetText("Completed") : "");
    EnforceWindow::Show(std::move(data));
    ResourcesBarManager::HideResourcesBar(WindowName);
}

void EnforcePopupWordsWindow::DoShowAnimation()
{
    EnforceWindow::DoShowAnimation();
    AfterSeconds(ALL_ANI_NEED_TIME,
        [](UIWindow&) { UIManager::HideEnforceWindow(EnforceWindows::EnforcePopupWordsWindow); });
}

void EnforcePopupWordsWindow::Hide()
{
    EnforceWindow::Hide();
    // Sent after the base Hide, so listeners run once the window's own hiding has been called.
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::PopupWordsWindowOnHide, isSuccess);
}

} // namespace HotfixModule
