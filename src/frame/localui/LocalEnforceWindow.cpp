#include "frame/localui/LocalEnforceWindow.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"
#include "frame/localui/LocalUIManager.hpp"
#include "frame/runtime/LogManager.hpp"

void LocalEnforceWindow::Awake()
{
    if (auto* canvas = FindPart<Engine::UI::Canvas>("_Canvas"))
        UseInterfaceCamera(*canvas);
    GoShopBtn = FindPart<Engine::UI::Button>("GoShopBtn");
    UpdateText = FindPart<Engine::UI::Text>("UpdateText");
    ContentText = FindPart<Engine::UI::Text>("ContentText");
    BadNetworkBtn = FindPart<Engine::UI::Button>("BadNetworkBtn");
    if (Engine::UI::Button* shop = GoShopBtn.Get())
        shop->onClick().AddListener([this] { GoShopBtnClick(); });
    if (Engine::UI::Button* retry = BadNetworkBtn.Get())
        retry->onClick().AddListener([this] { BadNetworkBtnClick(); });
}

void LocalEnforceWindow::Show(const std::any& data)
{
    if (const auto* args = std::any_cast<LocalEnforceArgs>(&data))
        args_ = *args;
    else if (data.has_value())
        LogManager::LogError("LocalEnforceWindow: the data is not a LocalEnforceArgs");
}

void LocalEnforceWindow::Start()
{
    const bool forcedUpdate = args_.LocalEnforceStatus;
    if (Engine::UI::Text* title = UpdateText.Get())
        title->SetText(forcedUpdate ? "Update" : "Bad network");
    if (Engine::UI::Text* content = ContentText.Get())
        content->SetText(
            forcedUpdate ? "Find a new version：Please go to Google Play to update" : "Bad network");
    if (Engine::UI::Button* shop = GoShopBtn.Get())
        shop->gameObject().SetActive(forcedUpdate);
    if (Engine::UI::Button* retry = BadNetworkBtn.Get())
        retry->gameObject().SetActive(!forcedUpdate);
}

void LocalEnforceWindow::GoShopBtnClick()
{
    LogManager::Log("GoMarket");
    if (args_.GoShopAction)
        args_.GoShopAction();
}

void LocalEnforceWindow::BadNetworkBtnClick()
{
    LogManager::Log("BadNetworkBtn");
    if (!args_.RetryAction)
        return;
    // The retry may open this kind of window again; close this one first.
    auto retry = args_.RetryAction;
    LocalUIManager::Instance().HideLocalWindow(LocalUIWindows::LocalEnforceWindow);
    retry();
}
