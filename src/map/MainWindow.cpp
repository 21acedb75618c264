#include "map/MainWindow.hpp"

#include "backend/PersistantData.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "frame/events/Native/LevelPrepareWindowArgs.hpp"
#include "map/MainMapCreator.hpp"
#include "ui/ResourcesBarWidget.hpp"
#include "ui/UIManager.hpp"

namespace HotfixModule {

void MainWindow::Init()
{
    UIWindow::Init();
    MainMapCreator::InitForHotfix();
}

void MainWindow::GetChild()
{
    UIWindow::GetChild();
    _levelText = FindChild<Engine::UI::Text>("LevelText");
    AddButtonListener(FindChild<Engine::UI::Button>("_PlayButton"), [this] { OnPlayButton(); });
    ResourcesBarManager::CreatResourcesBar("MainWindow", true, true, true);
}

void MainWindow::Show(std::any data)
{
    if (Engine::UI::Text* level = _levelText.Get())
        level->SetText(
            Engine::UI::Localization::Format(Engine::UI::Localization::Instance().GetText("LevelName"),
                std::to_string(PersistantData::CurrentLevel())));
    UIWindow::Show(std::move(data));
    ResourcesBarManager::ShowResourcesBar(WindowName, true, true, true);
}

void MainWindow::Hide()
{
    UIWindow::Hide();
    ResourcesBarManager::HideResourcesBar(WindowName);
}

void MainWindow::OnPlayButton()
{
    UIManager::ShowEnforceWindow(EnforceWindows::LevelPrepareWindow,
        Native::LevelPrepareWindowArgs(
            PersistantData::CurrentLevel(), static_cast<int>(Native::LevelPrepareType::Play)));
}

} // namespace HotfixModule
