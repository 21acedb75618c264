/*
 * Takes a window through showing and hiding on time counted by its own frames. Show and Hide
 * trigger an animation and hand their finish work to AfterSeconds; FrameUpdate counts it down and
 * runs it, and the finish step fires the one-shot listener. _showCount ties a waiting hide to the
 * show before it. GetChild has to run before SetInteractiveState or SetBGAdapt can have an effect,
 * because it fills the raycaster list and the scaler they use.
 */
#include "ui/UIWindow.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Text.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/render/RenderManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"

#include <array>
#include <memory>

namespace HotfixModule {

namespace {

// Walks the tree depth first and adds a node's own raycaster before those of its children.
void CollectRaycasters(
    Engine::Transform& transform, std::vector<Engine::ComponentRef<Engine::UI::GraphicRaycaster>>& list)
{
    if (auto* raycaster = transform.gameObject().GetComponent<Engine::UI::GraphicRaycaster>())
        list.emplace_back(raycaster);
    for (Engine::Transform* child : TransformExt::GetChildren(transform))
        CollectRaycasters(*child, list);
}

} // namespace

void UIWindow::GetChild()
{
    Engine::Transform* root = transform();
    if (!root)
        return;
    for (const char* name : { "BackCanvas", "MiddleCanvas", "FrontCanvas" }) {
        Engine::Transform* part = TransformExt::FindTransform(*root, name);
        if (auto* canvas = part ? part->gameObject().GetComponent<Engine::UI::Canvas>() : nullptr) {
            canvas->SetRenderMode(Engine::UI::Canvas::RenderMode::ScreenSpaceCamera);
            canvas->SetWorldCamera(RenderManager::Instance().UICamera());
        }
        // Comparing through std::string_view compares the characters; == on two const char
        // pointers would compare addresses.
        if (std::string_view(name) == "BackCanvas")
            _backScaler = part ? part->gameObject().GetComponent<Engine::UI::CanvasScaler>() : nullptr;
    }
    _allGraphicRaycasterList.clear();
    CollectRaycasters(*root, _allGraphicRaycasterList);
    SetBGAdapt(Engine::UI::Canvas::ScreenSize());
}

void UIWindow::SetBGAdapt(Engine::Vector2 screenSize)
{
    Engine::UI::CanvasScaler* scaler = _backScaler.Get();
    // The width is the divisor below, so a screen without one is left alone.
    if (!scaler || screenSize.x <= 0.f)
        return;
    // A 1080 by 2400 screen has a ratio of about 2.22, above 1.78, and matches the height (1);
    // 1080 by 1350 gives 1.25 and matches the width (0).
    scaler->SetMatchWidthOrHeight(screenSize.y / screenSize.x > 16.f / 9.f ? 1.f : 0.f);
}

void UIWindow::Show(std::any data)
{
    // A hide still running ends without hiding: the window is wanted again.
    ++_showCount;
    UIView::Show(std::move(data));
    // With a show time of 0 the base version finishes inside this call, so the show listener and
    // the "CheckGuideWhenWindowOpenFinish" hook run before the hook on the next line.
    DoShowAnimation();
    CallGuides("CheckGuideWhenWindowOpen");
}

void UIWindow::Hide()
{
    DoHideAnimation();
}

void UIWindow::AddShowAnimFinishListener(Action action)
{
    LogManager::Log("AddShowAnimFinishListener:" + WindowName);
    // There is one slot, so a second listener replaces the first.
    OnShowAnimFinishEvent = std::move(action);
}

void UIWindow::AddHideAnimFinishListener(Action action)
{
    LogManager::Log("AddHideAnimFinishListener:" + WindowName);
    OnHideAnimFinishEvent = std::move(action);
}

void UIWindow::ClearListener()
{
    OnShowAnimFinishEvent = nullptr;
    OnHideAnimFinishEvent = nullptr;
}

void UIWindow::SetInteractiveState(bool isShow)
{
    for (auto& raycaster : _allGraphicRaycasterList)
        if (Engine::UI::GraphicRaycaster* live = raycaster.Get())
            live->SetEnabled(isShow);
}

void UIWindow::DoShowAnimation()
{
    if (Engine::Animator* animator = windowAni.Get(); animator && GetShowAniTime() > 0.f)
        animator->SetTrigger("open");
    // Queued with or without an animator: the window's time decides when the show ends, not the
    // animation.
    AfterSeconds(GetShowAniTime(), [](UIWindow& self) { self.OnShowAnimFinish(); });
}

void UIWindow::DoHideAnimation()
{
    if (Engine::Animator* animator = windowAni.Get(); animator && GetHideAniTime() > 0.f)
        animator->SetTrigger("close");
    // A Hide after the first Show captures 1. If Show runs again before the time is up, _showCount
    // is 2 and this work does nothing; the hide listener then stays set for the next hide that
    // completes.
    AfterSeconds(GetHideAniTime(), [shown = _showCount](UIWindow& self) {
        if (self._showCount == shown)
            self.OnHideAnimFinish();
    });
}

void UIWindow::OnShowAnimFinish()
{
    // The slot is emptied before the call, so a listener that registers a new one from inside does
    // not have it wiped afterwards.
    if (Action finish = std::exchange(OnShowAnimFinishEvent, nullptr))
        finish();
    CallGuides("CheckGuideWhenWindowOpenFinish");
}

// The window travels as a UIWindow pointer whatever its real class, so a hook has to read the
// argument as that type.
void UIWindow::CallGuides(const char* hook)
{
    // The guides hear of every window they may start on; a build without them skips this.
    if (HotfixAdapter::HasHotfixFunc("HotfixModule.GuideManager", hook))
        HotfixAdapter::CallHotfixFunc("HotfixModule.GuideManager", hook, { static_cast<UIWindow*>(this) });
}

void UIWindow::OnHideAnimFinish()
{
    // The base is named explicitly because a plain Hide() would start another hide animation. It
    // runs before the listener, so a listener that shows the window again is not undone.
    UIView::Hide();
    if (Action finish = std::exchange(OnHideAnimFinishEvent, nullptr))
        finish();
}

void UIWindow::AfterSeconds(float seconds, std::function<void(UIWindow&)> work)
{
    if (seconds <= 0.f) {
        work(*this);
        return;
    }
    _pending.push_back({ seconds, std::move(work) });
}

void UIWindow::FrameUpdate()
{
    if (_pending.empty())
        return;
    // Unscaled time keeps windows opening and closing while the game's time scale is 0.
    const float dt = Engine::Time::Instance().UnscaledDeltaTime();
    // Work that comes due may add more; it waits for the next frame.
    std::vector<Pending> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        it->seconds -= dt;
        if (it->seconds <= 0.f) {
            // Moved out before any of it runs: a push_back from AfterSeconds during this loop
            // could invalidate the iterator.
            due.push_back(std::move(*it));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    // The window is checked before each piece of work, since an earlier one may have marked it for
    // destruction.
    for (Pending& work : due)
        if (!IsWillDestroy())
            work.work(*this);
}

} // namespace HotfixModule

namespace HotfixModule {

void UIWindow::AddTextToChangeColorList(Engine::UI::Text* text)
{
    if (text)
        allNeedChangeColorBuDifficultyList.emplace_back(text);
}

void UIWindow::ChangeTextColorByDifficulty(int difficulty)
{
    // "#985523", "#7951B4", "#B04348"
    static constexpr std::array<std::array<int, 3>, 3> kColours { { { 0x98, 0x55, 0x23 },
        { 0x79, 0x51, 0xB4 }, { 0xB0, 0x43, 0x48 } } };
    if (difficulty < 1 || difficulty > 3)
        return;
    // Difficulty 2 picks row 1, so red is 0x79, or 121, and 121 / 255 is about 0.47.
    const auto& rgb = kColours[static_cast<std::size_t>(difficulty - 1)];
    const Engine::Color colour { rgb[0] / 255.f, rgb[1] / 255.f, rgb[2] / 255.f, 1.f };
    for (const auto& ref : allNeedChangeColorBuDifficultyList)
        if (Engine::UI::Text* text = ref.Get())
            text->SetColor(colour);
}

void UIWindow::ChangeSkinByDifficulty(int difficulty)
{
    ChangeTextColorByDifficulty(difficulty);
    ChangeImagesByDifficulty(difficulty);
}

} // namespace HotfixModule
