/*
 * Fills the shared dialog layout from an argument record and turns its button taps into the
 * record's actions. Each Show unpacks the record with ArgsOf, stores the actions in members, sets
 * the texts and only then calls the base Show. The button listeners are added in GetChild and read
 * those members at the tap, so a later Show changes what the buttons do without binding them
 * again.
 */
#include "ui/EnforceDialogWindows.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "frame/events/Native/EnforceConfirmWindowArgs.hpp"
#include "frame/events/Native/EnforceTipWindowArgs.hpp"
#include "frame/events/Native/PopNoteArgs.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"
#include "ui/UIButton.hpp"

namespace HotfixModule {

namespace {

Engine::UI::Text* LabelUnder(UIButton* button)
{
    // A missing button or label gives null, which Localise later skips.
    Engine::Transform* label
        = button ? TransformExt::FindTransform(button->gameObject().transform(), "_Text") : nullptr;
    return label ? label->gameObject().GetComponent<Engine::UI::Text>() : nullptr;
}

void Localise(Engine::UI::Text* text, const std::string& key)
{
    // An empty key clears the text, so wording from an earlier showing does not stay.
    if (text)
        text->SetText(key.empty() ? std::string() : Engine::UI::Localization::Instance().GetText(key, true));
}

template <class Args> Args ArgsOf(const std::any& data, const char* window)
{
    // The pointer form of any_cast gives null for an empty any or another type instead of
    // throwing; the dialog then opens on a value-initialised record after the error is logged.
    if (const auto* args = std::any_cast<Args>(&data))
        return *args;
    LogManager::LogError(std::string(window) + ": the data is not its argument record");
    return Args {};
}

} // namespace

void EnforceDialogWindow::GetChild()
{
    EnforceWindow::GetChild();
    _titleText = FindChild<Engine::UI::Text>("_TitleText");
    _tipText = FindChild<Engine::UI::Text>("_TipText");
    auto* confirm = FindChild<UIButton>("_ConfirmButton");
    _confirmText = LabelUnder(confirm);
    // The listener calls the virtual method, so each dialog decides what confirm does.
    AddButtonListener(confirm, [this] { OnConfirm(); });
    _closeBtn = FindChild<UIButton>("_CloseButton");
    AddButtonListener(_closeBtn.Get(), [this] { OnClose(); });
}

void EnforceDialogWindow::SetTexts(
    const std::string& title, const std::string& content, const std::string& confirm)
{
    Localise(_titleText.Get(), title);
    Localise(_tipText.Get(), content);
    Localise(_confirmText.Get(), confirm);
}

void EnforceDialogWindow::CloseThen(std::function<void()> action)
{
    DoSomethingAfterCloseWindow(std::move(action));
}

void EnforceNotePopWindow::Show(std::any data)
{
    // A copy, since data is moved into the base Show below.
    const auto args = ArgsOf<Native::PopNoteArgs>(data, "EnforceNotePopWindow");
    _confirm = args.ConfirmBtnAction;
    _close = args.CloseBtnAction;
    SetTexts(args.TitleTextKey, args.ContentTextKey, args.ConfirmBtnTextKey);
    EnforceWindow::Show(std::move(data));
}

void EnforceNotePopWindow::OnConfirm()
{
    if (_confirm)
        _confirm();
}

void EnforceNotePopWindow::OnClose()
{
    // CloseThen takes its action by value, so a later Show that replaces the member does not alter
    // the action already handed over.
    CloseThen(_close);
}

void EnforceTipWindow::Show(std::any data)
{
    const auto args = ArgsOf<Native::EnforceTipWindowArgs>(data, "EnforceTipWindow");
    _confirm = args.ConfirmBtnAction;
    _canClose = args.isCanCloseByX;
    SetTexts(args.TitleTextKey, args.ContentTextKey, args.ConfirmBtnTextKey);
    // Set both ways, as an earlier record may have hidden the button.
    if (UIButton* close = _closeBtn.Get())
        close->gameObject().SetActive(_canClose);
    EnforceWindow::Show(std::move(data));
}

void EnforceTipWindow::OnConfirm()
{
    CloseThen(_confirm);
}

void EnforceTipWindow::OnClose()
{
    if (_canClose)
        CloseThen({});
}

void EnforceConfirmWindow::GetChild()
{
    EnforceDialogWindow::GetChild();
    auto* cancel = FindChild<UIButton>("_CancelButton");
    _cancelText = LabelUnder(cancel);
    AddButtonListener(cancel, [this] { CloseThen(_cancel); });
}

void EnforceConfirmWindow::Show(std::any data)
{
    const auto args = ArgsOf<Native::EnforceConfirmWindowArgs>(data, "EnforceConfirmWindow");
    _confirm = args.ConfirmBtnAction;
    _cancel = args.CancelBtnAction;
    SetTexts(args.TitleTextKey, args.ContentTextKey, args.ConfirmBtnTextKey);
    Localise(_cancelText.Get(), args.CancelBtnTextKey);
    EnforceWindow::Show(std::move(data));
}

void EnforceConfirmWindow::OnConfirm()
{
    CloseThen(_confirm);
}

void EnforceConfirmWindow::OnClose()
{
    CloseThen({});
}

} // namespace HotfixModule
