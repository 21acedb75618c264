#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "ui/EnforceWindow.hpp"

#include <functional>
#include <string>

namespace Engine::UI {
class Text;
}

namespace HotfixModule {

class UIButton;

// The generic dialogs share one look: a title "_TitleText", a content "_TipText", a confirm
// button "_ConfirmButton" with its label "_Text" and a close button "_CloseButton"; their texts
// are localisation keys (a missing key shows itself). Every dialog can be closed. Main thread only.
class EnforceDialogWindow : public EnforceWindow {
protected:
    void GetChild() override;
    // Sets the three texts from their keys.
    void SetTexts(const std::string& title, const std::string& content, const std::string& confirm);
    virtual void OnConfirm() = 0;
    virtual void OnClose() = 0;
    // Closes, then runs `action` (when set) after the hide.
    void CloseThen(std::function<void()> action);

    Engine::ComponentRef<UIButton> _closeBtn;

private:
    Engine::ComponentRef<Engine::UI::Text> _titleText, _tipText, _confirmText;
};

// The note dialog (EnforceWindows::EnforceNotePopWindow): confirm runs its action and stays open;
// close runs the close action and closes. `data`: a Native::PopNoteArgs.
class EnforceNotePopWindow final : public EnforceDialogWindow {
public:
    void Show(std::any data) override;

protected:
    void OnConfirm() override;
    void OnClose() override;

private:
    std::function<void()> _confirm, _close;
};

// The tip dialog (EnforceWindows::EnforceTipWindow): confirm closes, then runs its action; the
// close button shows only when the record allows it. `data`: a Native::EnforceTipWindowArgs.
class EnforceTipWindow final : public EnforceDialogWindow {
public:
    void Show(std::any data) override;

protected:
    void OnConfirm() override;
    void OnClose() override;

private:
    std::function<void()> _confirm;
    bool _canClose = true;
};

// The confirm dialog (EnforceWindows::EnforceConfirmWindow): confirm and cancel ("_CancelButton"
// with its "_Text") each close, then run their action; close only closes.
// `data`: a Native::EnforceConfirmWindowArgs.
class EnforceConfirmWindow final : public EnforceDialogWindow {
public:
    void Show(std::any data) override;

protected:
    void GetChild() override;
    void OnConfirm() override;
    void OnClose() override;

private:
    Engine::ComponentRef<Engine::UI::Text> _cancelText;
    std::function<void()> _confirm, _cancel;
};

} // namespace HotfixModule
