// The main screen's return sequences: the unlock of a newly reached level, the next-step check
// and the idle tap hint.
#include "map/MainWindow.hpp"

#include "backend/ActivityManager.hpp"
#include "backend/PersistantData.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/routine/RoutineWaits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/TweenEngine.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/NormalConstantDataSet.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/events/Native/LevelPrepareWindowArgs.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/Tools.hpp"
#include "frame/tools/TransformExt.hpp"
#include "map/MainMapCreator.hpp"
#include "map/MainMapLevelButton.hpp"
#include "map/MapMoveControl.hpp"
#include "ui/UIManager.hpp"

#include <algorithm>

namespace HotfixModule {
namespace {

// The shield is raised and lowered under this same key, in UnlockNewLevel and EndUnlock.
constexpr const char* kUnlockShield = "UnlockLevel";
constexpr const char* kGuides = "HotfixModule.GuideManager";

// Creates the object hidden, so that nothing plays until PutEffect or the idle hint switches it
// on. The result may be null, which is why users of the stored references check them first.
Engine::GameObject* Instance(const std::string& key, Engine::GameObject* parent)
{
    Engine::GameObject* object = MainMapCreator::Instantiate(key, parent);
    if (object)
        object->SetActive(false);
    return object;
}

// Asked before a guide function is called, so that the screen carries on when the guide module
// does not provide it.
bool GuidesOffered(const char* method)
{
    return HotfixAdapter::HasHotfixFunc(kGuides, method);
}

} // namespace

void MainWindow::LoadSequenceParts()
{
    Engine::GameObject* effects = MainMapCreator::EffectRoot();
    unlockLevelEffect = Instance(std::string("MatchCoreEffects/") + UNLOCK_LEVEL_EFFECT, effects);
    curLevelEffect = Instance(std::string("MatchCoreEffects/") + CUR_LEVEL_EFFECT, effects);
    // Drawn with the head marker, above the level buttons.
    tips = Instance(std::string("UIPrefabs/") + TIPS, MainMapCreator::HeadRoot());
}

void MainWindow::SetHeadTrigger(const char* trigger)
{
    Engine::GameObject* head = _mapHeadTrans.Get();
    if (auto* animator = head ? head->GetComponentInChildren<Engine::Animator>(true) : nullptr)
        animator->SetTrigger(trigger);
}

// Moves the effect to the button's effect point and shows it. Without `replay`, an effect that is
// already active is only moved and keeps playing. If the effect or the point is missing, nothing
// changes.
void MainWindow::PutEffect(const Engine::ObjectRef& effect, MainMapLevelButton* button, bool replay)
{
    Engine::GameObject* object = effect.Get();
    Engine::Transform* point = button ? button->EffectPointTrans() : nullptr;
    if (!object || !point)
        return;
    if (replay)
        object->SetActive(false); // shown again, so that it plays from its start
    object->transform().SetPosition(point->position());
    object->SetActive(true);
}

// Chooses between two endings by the head state. A newly reached level gets the unlock sequence,
// which runs the next-step check itself; otherwise the head goes straight to the current level,
// the camera follows, and the check waits for the show animation.
void MainWindow::PlayReturnState(int current)
{
    // Both effects may still be on from an earlier return, at another level's button.
    for (const Engine::ObjectRef* effect : { &unlockLevelEffect, &curLevelEffect })
        if (Engine::GameObject* object = effect->Get())
            object->SetActive(false);
    if (_curHeadState == RetuenMapState::PushNewLevel) {
        CoroutineManager::StopCoroutineSafe(_unlockNewLevelCor);
        _unlockNewLevelCor = {};
        // The sequence starts at the previous level: for current level 12 the head travels from 11
        // to 12, so button 11 has to exist.
        if (MainMapCreator::GetLevelBtnFromUsingByLevelId(current - 1))
            _unlockNewLevelCor = CoroutineManager::StartCoroutineSafe(UnlockNewLevel(current - 1, current));
        else
            ShortUnlock(current);
        return;
    }
    PlaceHeadOn(current);
    SetHeadTrigger("appear");
    if (MainMapLevelButton* button = MainMapCreator::GetLevelBtnFromUsingByLevelId(current)) {
        PutEffect(curLevelEffect, button, false);
        if (Engine::Transform* self = button->SelfRTrans()) {
            // Only the height follows the level; sideways the camera stays on the map canvas.
            const float x = _mapCanvasRoot ? _mapCanvasRoot.Get()->transform().position().x : 0.f;
            MapMoveControl::Instance().SetCameraPos(x, self->position().y);
        }
    }
    // A wait left from an earlier return is dropped, or the check would run twice and could open
    // two pop-ups.
    CoroutineManager::StopCoroutineSafe(_waitShowCor);
    _waitShowCor = CoroutineManager::StartCoroutineSafe(WaitShowThenCheck());
}

// Holds the check back until the window's show animation is over, so a pop-up does not open in the
// middle of it.
Engine::Routine MainWindow::WaitShowThenCheck()
{
    co_await Engine::WaitForSeconds(GetShowAniTime());
    _waitShowCor = {};
    CheckNextStep();
}

void MainWindow::ShortUnlock(int to)
{
    // Without the previous level's button there is nothing to animate: the level opens at once
    // and the return ends as the full sequence does, so that the buttons answer and the check runs.
    PlaceHeadOn(to);
    if (MainMapLevelButton* toButton = MainMapCreator::GetLevelBtnFromUsingByLevelId(to)) {
        toButton->UpdateBtnState();
        PutEffect(unlockLevelEffect, toButton, true);
        PutEffect(curLevelEffect, toButton, false);
    }
    CheckNextStep();
}

// Runs for about four seconds: the head vanishes at 0, the stars appear at 0.5, the head returns
// at 1.5, slides from 2 to 3, then the new level opens, and EndUnlock follows at 4. Missing
// buttons only skip their own step; the waits still run, so the end is reached.
Engine::Routine MainWindow::UnlockNewLevel(int from, int to)
{
    MainMapLevelButton* fromButton = MainMapCreator::GetLevelBtnFromUsingByLevelId(from);
    MainMapLevelButton* toButton = MainMapCreator::GetLevelBtnFromUsingByLevelId(to);
    // Taps and the map's unlock state stay set through all the waits below; EndUnlock is the
    // counterpart that resets both.
    UIManager::SetUIShieldInputState(kUnlockShield, true);
    MapMoveControl::Instance().SetPlayMapUnlockNewLevelAniState(true);
    // Keeps the new level looking locked until UpdateBtnState shows its real state after the head
    // has arrived.
    if (toButton)
        toButton->ForceShowLockUI();
    PutEffect(curLevelEffect, fromButton, false);
    PlaceHeadOn(from);
    SetHeadTrigger("disappear");
    co_await Engine::WaitForSeconds(0.5f);

    // Buttons are looked up again after a wait, because they come from a pool and may have been
    // returned or given to another level meanwhile.
    if ((fromButton = MainMapCreator::GetLevelBtnFromUsingByLevelId(from)))
        fromButton->PlayStarAppearAni();
    AudioManager::Instance().PlayOneShot("GetStart");
    co_await Engine::WaitForSeconds(1.f);

    PlaceHeadOn(from);
    SetHeadTrigger("appear");
    co_await Engine::WaitForSeconds(0.5f);

    fromButton = MainMapCreator::GetLevelBtnFromUsingByLevelId(from);
    toButton = MainMapCreator::GetLevelBtnFromUsingByLevelId(to);
    Engine::Transform* fromPoint = fromButton ? fromButton->HeadPointTrans() : nullptr;
    Engine::Transform* toPoint = toButton ? toButton->HeadPointTrans() : nullptr;
    if (fromPoint && toPoint && _mapHeadTrans) {
        const Engine::Vector3 a = fromPoint->position();
        const Engine::Vector3 b = toPoint->position();
        // The end points are copied, so the slide does not depend on the buttons staying alive,
        // and the head is resolved at each step in case it is destroyed. With heights 100 and 300,
        // t = 0.25 puts the head at 150.
        Engine::TweenEngine::Instance().Float(0.f, 1.f, 1.f, [head = _mapHeadTrans, a, b](float t) {
            t = std::clamp(t, 0.f, 1.f);
            if (Engine::GameObject* object = head.Get())
                object->transform().SetPosition(
                    { a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t });
        });
    }
    // Lasts as long as the slide, so the level opens when the head arrives.
    co_await Engine::WaitForSeconds(1.f);

    if ((toButton = MainMapCreator::GetLevelBtnFromUsingByLevelId(to))) {
        toButton->UpdateBtnState();
        PutEffect(unlockLevelEffect, toButton, true);
        PutEffect(curLevelEffect, toButton, false);
    }
    co_await Engine::WaitForSeconds(1.f);
    EndUnlock();
}

// The order matters: input is released and the handle cleared before the check, since the check
// may open a pop-up that needs taps, and IsPlayingUnlockAni stays true while the handle is set.
void MainWindow::EndUnlock()
{
    UIManager::SetUIShieldInputState(kUnlockShield, false);
    MapMoveControl::Instance().SetPlayMapUnlockNewLevelAniState(false);
    _unlockNewLevelCor = {};
    CheckNextStep();
}

void MainWindow::CheckNextStep()
{
    // The check can come seconds after it was scheduled, and the window may have been hidden by
    // then.
    if (!IsVisible())
        return;
    if (ActivityManager::Instance().CanSignIn()) {
        UIManager::ShowEnforceWindow(EnforceWindows::EnforceSignInWindow, {});
        return;
    }
    if (GuidesOffered("CheckOnReturnMapAndCanOperation")) {
        HotfixAdapter::CallHotfixFunc(kGuides, "CheckOnReturnMapAndCanOperation");
        // Asked after the call above, because that call may have just started a guide; the prepare
        // pop-up would then cover it.
        if (GuidesOffered("IsHaveAnyGuideExcuting")
            && HotfixAdapter::CallBoolHotfixFunc(kGuides, "IsHaveAnyGuideExcuting"))
            return;
    }
    OnPlayButton();
}

// Stops any running count first, so there is one idle routine at a time and the wait starts from
// zero.
void MainWindow::StartIdleTip()
{
    StopIdleTip();
    ieWaitForTap = CoroutineManager::StartCoroutineHandleSafe(IdleTip());
}

void MainWindow::StopIdleTip()
{
    CoroutineManager::StopCoroutineHandleSafe(ieWaitForTap);
    ieWaitForTap = {};
    if (Engine::GameObject* hint = tips.Get())
        hint->SetActive(false);
}

// Loops until StopIdleTip ends it, adding up frame times. Any tap sets the count back to zero and
// hides the hint.
Engine::Routine MainWindow::IdleTip()
{
    float idle = 0.f;
    while (true) {
        co_await Engine::NextFrame();
        Engine::GameObject* hint = tips.Get();
        if (Tools::IsTapScreen()) {
            idle = 0.f;
            if (hint)
                hint->SetActive(false);
            continue;
        }
        idle += Engine::Time::Instance().DeltaTime();
        // A pop-up holds the hint back but does not stop the count: after 12 idle seconds under a
        // pop-up, the hint shows on the first frame without one, unless a tap came first.
        if (idle <= WAITTIME || !hint || MapMoveControl::Instance().IsAnyPopUpShowing())
            continue;
        // The position is taken anew on each idle frame, so a visible hint stays on the level
        // while the map scrolls. Its own depth is kept.
        const Engine::Vector2 at = MainMapCreator::GetCurLevelBtnPos(PersistantData::CurrentLevel());
        hint->transform().SetPosition({ at.x, at.y, hint->transform().position().z });
        hint->SetActive(true);
    }
}

void MainWindow::AdpteBottomUIForBannerAds()
{
    if (!GameDataModule::GameDataManager::GetNormalConstantDataSet().GetBoolByKey(
            "IsNeedBannerAdapte", false))
        return;
    auto* bottom = FindChild<Engine::UI::RectTransform>("_Bottom");
    if (!bottom)
        return;
    // On a screen 1920 high the bar moves up by about 213. The shift is added to the present
    // position, so a second call would raise it again.
    const float up = Engine::RenderSystem::Instance().ScreenSize().y / 9.f;
    bottom->SetAnchoredPosition(bottom->anchoredPosition() + Engine::Vector2 { 0.f, up });
}

} // namespace HotfixModule
