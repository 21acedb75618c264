/*
 * Turns the shown data into a text, puts it in the label and starts a countdown that FrameUpdate
 * runs down until the toast hides itself.
 */
#include "ui/EnforceToastWindow.hpp"

#include "engine/core/Time.hpp"
#include "engine/ui/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "frame/runtime/LogManager.hpp"

#include <string>

namespace HotfixModule {

void EnforceToastWindow::GetChild()
{
    UIWindow::GetChild();
    _toastText = FindChild<Engine::UI::Text>("ToastText");
}

void EnforceToastWindow::Show(std::any data)
{
    std::string content;
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so a string, a
    // C string and anything else can be told apart; the last logs an error and leaves the content
    // empty.
    if (const auto* text = std::any_cast<std::string>(&data))
        content = *text;
    else if (const auto* literal = std::any_cast<const char*>(&data))
        content = *literal ? *literal : "";
    else
        LogManager::LogError("EnforceToastWindow: the data is not a text");
    if (Engine::UI::Text* label = _toastText.Get())
        label->SetText(Engine::UI::Localization::Instance().GetText(content, true));
    _remaining = kShowSeconds;
    UIWindow::Show(std::move(data));
}

void EnforceToastWindow::FrameUpdate()
{
    UIWindow::FrameUpdate();
    // Real time: a toast also goes when the game is paused or leaves a scene.
    if (_remaining <= 0.f || !IsVisible())
        return;
    _remaining -= Engine::Time::Instance().UnscaledDeltaTime();
    if (_remaining <= 0.f)
        Hide();
}

} // namespace HotfixModule
