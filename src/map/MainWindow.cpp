/*
 * Runs the main screen on top of the level map: it starts the map build if nobody has, borrows the
 * finished canvas and places the camera at the current level. Show reaches SetUpMapView directly
 * when the map is ready, otherwise through a routine that waits for it. Hide stops the idle tip
 * and the sign-in listener and switches the canvas off, keeping the reference for the next Show.
 */
#include "map/MainWindow.hpp"

#include "backend/PersistantData.hpp"
#include "engine/routine/RoutineWaits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/events/Native/LevelPrepareWindowArgs.hpp"
#include "frame/render/RenderManager.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/tools/TransformExt.hpp"
#include "map/MainMapCreator.hpp"
#include "map/MainMapLevelButton.hpp"
#include "map/MapMoveControl.hpp"
#include "ui/ResourcesBarWidget.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"

namespace HotfixModule {

void MainWindow::Init()
{
    UIWindow::Init();
    AdpteBottomUIForBannerAds();
    // When a build is already running, the direct call may find no canvas yet; WaitForMapThenSetUp
    // tries again once the build ends. The callback captures this, so the window must outlive the
    // build.
    if (MainMapCreator::GetGenMapState() == GenMapState::NotStartGenerate)
        MainMapCreator::Init([this] { TakeMapCanvas(); });
    else
        TakeMapCanvas();
    MapMoveControl::Instance().Init();
}

void MainWindow::GetChild()
{
    UIWindow::GetChild();
    _levelText = FindChild<Engine::UI::Text>("LevelText");
    AddButtonListener(FindChild<UIButton>("_PlayButton"), [this] { OnPlayButton(); });
    GetActivityChild();
    ResourcesBarManager::CreatResourcesBar("MainWindow", true, true, true);
}

void MainWindow::TakeMapCanvas()
{
    Engine::GameObject* canvas = MainMapCreator::MapCanvasTrans();
    // Several paths lead here and the first to find a canvas wins. A null canvas leaves everything
    // unset, so a later call can still succeed.
    if (!canvas || _mapCanvasRoot)
        return;
    _mapCanvasRoot = canvas;
    canvas->SetActive(true);
    // Without a head point _mapHeadTrans stays empty and PlaceHeadOn does nothing.
    if (Engine::GameObject* head = MainMapCreator::HeadRoot())
        if (Engine::Transform* point = TransformExt::FindTransform(head->transform(), "_HeadPoint"))
            _mapHeadTrans = &point->gameObject();
    LoadSequenceParts();
}

void MainWindow::Show(std::any data)
{
    // Read again at each Show, because the current level may have risen since the last one.
    if (Engine::UI::Text* level = _levelText.Get())
        level->SetText(
            Engine::UI::Localization::Format(Engine::UI::Localization::Instance().GetText("LevelName"),
                std::to_string(PersistantData::CurrentLevel())));
    UIWindow::Show(std::move(data));
    _signInClosed.Listen(
        Native::GameEvent::OnCloseSignInWindow, [this](const std::any&) { CheckNextStep(); });
    ResourcesBarManager::ShowResourcesBar(WindowName, true, true, true);
    ShowActivities();
    if (Engine::GameObject* canvas = _mapCanvasRoot.Get())
        canvas->SetActive(true);
    if (MainMapCreator::GetGenMapState() == GenMapState::GenerateFinish)
        SetUpMapView();
    else
        CoroutineManager::StartCoroutineSafe(WaitForMapThenSetUp());
    StartIdleTip();
}

Engine::Routine MainWindow::WaitForMapThenSetUp()
{
    co_await Engine::WaitUntil(
        [] { return MainMapCreator::GetGenMapState() == GenMapState::GenerateFinish; });
    TakeMapCanvas();
    // The window may have been hidden during the wait. Set-up is then left to the next Show, which
    // finds the map finished and calls SetUpMapView itself.
    if (IsVisible())
        SetUpMapView();
}

void MainWindow::Hide()
{
    UIWindow::Hide();
    _signInClosed.Stop();
    StopIdleTip();
    CoroutineManager::StopCoroutineSafe(_waitShowCor);
    _waitShowCor = {};
    ResourcesBarManager::HideResourcesBar(WindowName);
    HideActivities();
    MapMoveControl::Instance().SetMainWindowShowState(false);
    if (Engine::GameObject* canvas = _mapCanvasRoot.Get())
        canvas->SetActive(false);
}

// The newest argument is the current level at the moment of entry. Entering 12 as the newest and
// returning with current 13 gives PushNewLevel; entering 5 while 12 is current gives PlayOldLevel;
// entering 12 and returning still at 12 gives NotChange.
RetuenMapState MainWindow::ReturnStateFor(int current, int entered, int newest)
{
    if (current == entered)
        return RetuenMapState::NotChange;
    if (entered < current && entered == newest)
        return RetuenMapState::PushNewLevel;
    return RetuenMapState::PlayOldLevel;
}

// Needs a finished map, since the bounds and the level's anchor come from its placed blocks; both
// callers check for GenerateFinish first.
void MainWindow::SetUpMapView()
{
    MapMoveControl& scroll = MapMoveControl::Instance();
    scroll.SetBound(MainMapCreator::GetCameraTopBoundPos(), MainMapCreator::GetCameraBottomBoundPos());
    const float x = _mapCanvasRoot ? _mapCanvasRoot.Get()->transform().position().x : 0.f;
    const int current = PersistantData::CurrentLevel();
    scroll.SetCameraPos(x, MainMapCreator::GetCurLevelBtnPos(current).y);
    // Before any entry is recorded the last entered level equals the current one, so the result is
    // NotChange.
    _curHeadState = ReturnStateFor(
        current, MainMapCreator::LastEnterLevelIdInMap(), MainMapCreator::MaxUnlockLevelWhenLastEnterLevel());
    scroll.SetMainWindowShowState(true);
    RenderManager::Instance().IsMainScene = true;
    AudioManager::Instance().PlayBGM("MenuMusic");
    // Comes last, so the sequence starts with the camera already at the current level.
    PlayReturnState(current);
}

void MainWindow::PlaceHeadOn(int levelId)
{
    Engine::GameObject* head = _mapHeadTrans.Get();
    if (!head)
        return;
    head->SetActive(true);
    // Only a level now in view has a button. Without one the head is still switched on but keeps
    // its former position.
    MainMapLevelButton* button = MainMapCreator::GetLevelBtnFromUsingByLevelId(levelId);
    if (!button || !button->HeadPointTrans())
        return;
    head->transform().SetAsLastSibling();
    head->transform().SetPosition(button->HeadPointTrans()->position());
}

// Offers the current level wherever the map is scrolled, while a tap on a map button passes that
// button's own level.
void MainWindow::OnPlayButton()
{
    UIManager::ShowEnforceWindow(EnforceWindows::LevelPrepareWindow,
        Native::LevelPrepareWindowArgs(
            PersistantData::CurrentLevel(), static_cast<int>(Native::LevelPrepareType::Play)));
}

} // namespace HotfixModule
