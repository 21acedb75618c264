/*
 * Gives pop-ups their shared behaviour: child lookup, announced showing and hiding, a scaling pop
 * and a way to close. GetChild finds the animator that the duration queries and both animations
 * depend on; without it the scale is left alone and only the base's animation step runs. Closing
 * goes through the manager when the window's name is an EnforceWindows member, and a follow-up
 * action waits for the hide time.
 */
#include "ui/EnforceWindow.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenEngine.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/tools/ExpandTools.hpp"
#include "frame/tools/TransformExt.hpp"
#include "ui/UIManager.hpp"

namespace HotfixModule {

namespace {

// The scale a pop-up opens from and closes to.
constexpr float kClosedScale = 0.8f;

} // namespace

void EnforceWindow::Show(std::any data)
{
    UIWindow::Show(std::move(data));
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::EnforceWindowShow, WindowName);
}

void EnforceWindow::Hide()
{
    UIWindow::Hide();
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::EnforceWindowHide, WindowName);
}

void EnforceWindow::GetChild()
{
    UIWindow::GetChild();
    Engine::Transform* root = transform();
    Engine::Transform* anim = root ? TransformExt::FindTransform(*root, "FirstAnimControl") : nullptr;
    windowAni = anim ? anim->gameObject().GetComponent<Engine::Animator>() : nullptr;
    Engine::Transform* found = root ? TransformExt::FindTransform(*root, "Panel") : nullptr;
    panel = found ? &found->gameObject() : nullptr;
}

float EnforceWindow::GetShowAniTime()
{
    return ExpandTools::GetDurationByName(windowAni.Get(), "PopUi_open");
}

float EnforceWindow::GetHideAniTime()
{
    return ExpandTools::GetDurationByName(windowAni.Get(), "PopUi_close");
}

void EnforceWindow::DoShowAnimation()
{
    if (Engine::Animator* animator = windowAni.Get(); animator && GetShowAniTime() > 0.f) {
        Engine::Transform& part = animator->gameObject().transform();
        // A tween still running from a close would fight this one over the same scale, so it is
        // killed first. The part then starts at 0.8, and OutBack carries it a little past 1 before
        // it settles.
        Engine::TweenEngine::Instance().Kill(Engine::TweenTargetOf(part.gameObject()));
        part.SetLocalScale({ kClosedScale, kClosedScale, 1.f });
        Engine::DOScale(part, { 1.f, 1.f, 1.f }, GetShowAniTime())->SetEase(Engine::Ease::OutBack);
    }
    UIWindow::DoShowAnimation();
}

void EnforceWindow::DoHideAnimation()
{
    if (Engine::Animator* animator = windowAni.Get(); animator && GetHideAniTime() > 0.f) {
        Engine::Transform& part = animator->gameObject().transform();
        // No start scale is set here, unlike on opening: a pop-up closed while still opening
        // shrinks from where it stands.
        Engine::TweenEngine::Instance().Kill(Engine::TweenTargetOf(part.gameObject()));
        Engine::DOScale(part, { kClosedScale, kClosedScale, 1.f }, GetHideAniTime())
            ->SetEase(Engine::Ease::InBack);
    }
    UIWindow::DoHideAnimation();
}

std::optional<EnforceWindows> EnforceWindow::WindowKey() const
{
    return MatchCore::EnumParse<EnforceWindows>(WindowName);
}

void EnforceWindow::CloseSelfWindow()
{
    // Without a key there is nothing to hand to the manager, so the window hides itself directly.
    if (const auto key = WindowKey())
        UIManager::HideEnforceWindow(*key);
    else
        Hide();
}

void EnforceWindow::DoSomethingAfterCloseWindow(Action doAction)
{
    CloseSelfWindow();
    AfterSeconds(GetHideAniTime(), [doAction = std::move(doAction)](UIWindow&) {
        if (doAction)
            doAction();
    });
}

} // namespace HotfixModule
