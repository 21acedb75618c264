/*
 * Makes the interface layer reachable by name through two registries. Component types that
 * templates use go to the ComponentFactory, while window classes and static calls go to the
 * TypeRegistry. A window's name comes from its enumeration member, so the enumerations and the
 * registered names stay in step. The static entries are thin adapters: they unpack a list of
 * std::any arguments, forward to GameLoadingWindow or UIManager, and return an empty std::any
 * where the call has no result to hand back.
 */
#include "ui/UITypes.hpp"

#include "engine/reflect/TypeRegistry.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "ui/EnforceBuyCoinByWatchAdsWindow.hpp"
#include "ui/EnforceBuyEnergyWindow.hpp"
#include "ui/EnforceBuyItemWindow.hpp"
#include "ui/EnforceCompletedWindow.hpp"
#include "ui/EnforceDialogWindows.hpp"
#include "ui/EnforceFailedWindow.hpp"
#include "ui/EnforceLeaveLevelWindow.hpp"
#include "ui/EnforceNoMovesWindow.hpp"
#include "ui/EnforcePopupWordsWindow.hpp"
#include "ui/EnforcePreFailedWindow.hpp"
#include "ui/EnforcePrePlayWindow.hpp"
#include "ui/EnforceSettingWindow.hpp"
#include "ui/EnforceShowRewardWindow.hpp"
#include "ui/EnforceSignInWindow.hpp"
#include "ui/EnforceToastWindow.hpp"
#include "ui/EnforceWheelWindow.hpp"
#include "ui/GameLoadingWindow.hpp"
#include "ui/ItemDataManager.hpp"
#include "ui/LevelPrepareWindow.hpp"
#include "ui/LevelWindow.hpp"
#include "ui/PressedEvent.hpp"
#include "ui/ToggleButton.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"
#include "ui/UITagButton.hpp"

namespace {

using namespace HotfixModule;

// Joins the class prefix and the name of the enumerator: the key UIWindows::LevelWindow gives the
// prefix followed by "LevelWindow". Key is deduced, so one template serves both UIWindows and
// EnforceWindows. Renaming an enumerator also changes the name its class is found under.
template <class W, class Key> void RegisterWindow(Engine::TypeRegistry& registry, Key key)
{
    registry.RegisterType<W>(std::string(UIConfig::ClassPrefix) + MatchCore::EnumName(key));
}

} // namespace

void UITypes::Register()
{
    auto& registry = Engine::TypeRegistry::Instance();
    auto& components = Engine::ComponentFactory::Instance();
    UIButton::RegisterTemplateType(components);
    ToggleButton::RegisterTemplateType(components);
    UITagButton::RegisterTemplateType(components);
    PressedEvent::RegisterTemplateType(components);
    RegisterWindow<LevelWindow>(registry, UIWindows::LevelWindow);
    RegisterWindow<GameLoadingWindow>(registry, UIWindows::GameLoadingWindow);
    RegisterWindow<EnforcePrePlayWindow>(registry, EnforceWindows::EnforcePrePlayWindow);
    RegisterWindow<EnforcePopupWordsWindow>(registry, EnforceWindows::EnforcePopupWordsWindow);
    RegisterWindow<EnforceCompletedWindow>(registry, EnforceWindows::EnforceCompletedWindow);
    RegisterWindow<EnforcePreFailedWindow>(registry, EnforceWindows::EnforcePreFailedWindow);
    RegisterWindow<EnforceNoMovesWindow>(registry, EnforceWindows::EnforceNoMovesWindow);
    // The key decides which enumeration a window belongs to, not its class name: this one is an
    // EnforceWindows member although it lacks the usual "Enforce" in front.
    RegisterWindow<LevelPrepareWindow>(registry, EnforceWindows::LevelPrepareWindow);
    RegisterWindow<EnforceLeaveLevelWindow>(registry, EnforceWindows::EnforceLeaveLevelWindow);
    RegisterWindow<EnforceFailedWindow>(registry, EnforceWindows::EnforceFailedWindow);
    RegisterWindow<EnforceShowRewardWindow>(registry, EnforceWindows::EnforceShowRewardWindow);
    RegisterWindow<EnforceSignInWindow>(registry, EnforceWindows::EnforceSignInWindow);
    RegisterWindow<EnforceSettingWindow>(registry, EnforceWindows::EnforceSettingWindow);
    RegisterWindow<EnforceWheelWindow>(registry, EnforceWindows::EnforceWheelWindow);
    RegisterWindow<EnforceBuyEnergyWindow>(registry, EnforceWindows::EnforceBuyEnergyWindow);
    RegisterWindow<EnforceBuyCoinByWatchAdsWindow>(registry, EnforceWindows::EnforceBuyCoinByWatchAdsWindow);
    RegisterWindow<EnforceNotePopWindow>(registry, EnforceWindows::EnforceNotePopWindow);
    RegisterWindow<EnforceTipWindow>(registry, EnforceWindows::EnforceTipWindow);
    RegisterWindow<EnforceConfirmWindow>(registry, EnforceWindows::EnforceConfirmWindow);
    RegisterWindow<EnforceBuyItemWindow>(registry, EnforceWindows::EnforceBuyItemWindow);
    // This name is a literal rather than an enumerator's name, so a rename of the class has to be
    // carried over here by hand.
    registry.RegisterType<EnforceToastWindow>(std::string(UIConfig::ClassPrefix) + "EnforceToastWindow");

    ItemDataManager::RegisterBridge();
    registry.RegisterStatic("HotfixModule.GameLoadingWindow", "ChangeSceneHidden", [](Engine::Arguments& p) {
        // The scene type arrives as a plain int and is cast back to the enumeration. The third
        // argument is optional: with two arguments p.size() is 2, and an empty std::any is passed
        // on in its place.
        GameLoadingWindow::ChangeSceneHidden(static_cast<ChangeSceneType>(Engine::Arg<int>(p, 0)),
            Engine::Arg<std::string>(p, 1), p.size() > 2 ? p[2] : std::any());
        return std::any();
    });

    const std::string manager = "HotfixModule.UIManager";
    registry.RegisterStatic(manager, "Init", [](Engine::Arguments&) {
        UIManager::Init();
        return std::any();
    });
    registry.RegisterStatic(manager, "ShowWindow", [](Engine::Arguments& p) {
        // The key is asked for as UIWindows itself, not as an int like the scene type above. The
        // window's data may be left out, and the window then gets an empty std::any.
        UIManager::ShowWindow(Engine::Arg<UIWindows>(p, 0), p.size() > 1 ? p[1] : std::any());
        return std::any();
    });
    registry.RegisterStatic(manager, "ShowEnforceWindow", [](Engine::Arguments& p) {
        UIManager::ShowEnforceWindow(Engine::Arg<EnforceWindows>(p, 0), p.size() > 1 ? p[1] : std::any());
        return std::any();
    });
    registry.RegisterStatic(manager, "HideAllEnforceWindow", [](Engine::Arguments& p) {
        // The only argument is optional here, so the list is tested for emptiness before p[0] is
        // read.
        UIManager::HideAllEnforceWindow(p.empty() ? std::any() : p[0]);
        return std::any();
    });
    // The one manager entry with a result. std::any_cast matches exact types, so a caller has to
    // ask for the very type UIManager::GetUIWindow returns.
    registry.RegisterStatic(manager, "GetUIWindow",
        [](Engine::Arguments& p) { return std::any(UIManager::GetUIWindow(Engine::Arg<UIWindows>(p, 0))); });
    registry.RegisterStatic(manager, "ShowToast", [](Engine::Arguments& p) {
        UIManager::ShowToast(p.empty() ? std::any() : p[0]);
        return std::any();
    });
    registry.RegisterStatic(manager, "Clear", [](Engine::Arguments&) {
        UIManager::Clear();
        return std::any();
    });
}
