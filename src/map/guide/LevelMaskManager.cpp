/*
 * Draws the tutorial overlay on a canvas of its own: dim layer, lit squares, spotlights, dialog,
 * hand and a guide button that catches taps, plus the name and description of the armed booster on
 * a second canvas. Instance builds all of it on first use, and objects are held as weak references
 * that are tested before use. Board positions pass through BoardToOverlay, because board and UI
 * are seen by different cameras. Each spotlight, the lit squares and the hand keep their running
 * tween in a member, which is killed before a new one starts. The goal and moves spotlights also
 * set a flag in the board's guide gate.
 */
#include "map/guide/LevelMaskManager.hpp"

#include "board/input/GuideBoardView.hpp"
#include "board/input/GuideInLevelHelper.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenEngine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Localization.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/assets/AssetBaseLoader.hpp"
#include "frame/assets/ResourceManager.hpp"
#include "frame/data/GameDataCache.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/ItemDataSet.hpp"
#include "frame/data/NormalConstantDataSet.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/render/RenderManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"
#include "ui/UIWindow.hpp"

#include <algorithm>
#include <cmath>

namespace HotfixModule {
namespace {

constexpr const char* kPrefabs = "UIPrefabs/";
constexpr int kGuideCanvasOrder = 1500; // above every window and toast
// Below the guide canvas, so the dim layer also covers the booster texts.
constexpr int kItemCanvasOrder = 1450;

// Accepts a null root, so lookups can be chained without a test after each step.
Engine::GameObject* Descendant(Engine::GameObject* root, std::string_view name)
{
    if (!root)
        return nullptr;
    Engine::Transform* found = TransformExt::FindTransform(root->transform(), name);
    return found ? &found->gameObject() : nullptr;
}

Engine::UI::RectTransform* RectOf(Engine::GameObject* object)
{
    return object ? object->GetComponent<Engine::UI::RectTransform>() : nullptr;
}

void SetShown(Engine::GameObject* object, bool isShow)
{
    if (object && object->activeSelf() != isShow)
        object->SetActive(isShow);
}

void SetTrigger(Engine::GameObject* object, const char* trigger)
{
    if (auto* animator = object ? object->GetComponentInChildren<Engine::Animator>(true) : nullptr)
        animator->SetTrigger(trigger);
}

void SetUniformScale(Engine::GameObject* object, float scale)
{
    if (object)
        object->transform().SetLocalScale({ scale, scale, scale });
}

// Null for a value outside the enum; the caller then leaves the sprite as it is.
const char* SpriteName(LevelMaskManager::SquareMaskType type)
{
    using T = LevelMaskManager::SquareMaskType;
    switch (type) {
    case T::None:
        return "CommonUI_CommonUI-SqureNone";
    case T::All:
        return "CommonUI_CommonUI-SqureAll";
    case T::Top:
        return "CommonUI_CommonUI-SqureTop";
    case T::LeftTop:
        return "CommonUI_CommonUI-SqureTopLeft";
    }
    return nullptr;
}

// The world size of a rectangle drawn under a canvas.
Engine::Vector2 WorldSize(Engine::Transform& object)
{
    // Multiplies the local rectangle by the accumulated scale; a width of 100 at scale -0.5 gives
    // 50. The absolute value matters because an object can be mirrored by a negative scale.
    // Without a rectangle the size is zero, which callers must not divide by.
    auto* rect = object.gameObject().GetComponent<Engine::UI::RectTransform>();
    if (!rect)
        return {};
    const Engine::Rect r = rect->rect();
    const Engine::Vector3 scale = object.lossyScale();
    return { r.width * std::abs(scale.x), r.height * std::abs(scale.y) };
}

} // namespace

LevelMaskManager& LevelMaskManager::Instance()
{
    LevelMaskManager& self = Engine::Service<LevelMaskManager>();
    if (!self._inited)
        self.Init();
    return self;
}

// The reset also drops finished tweens, so a member that holds a tween never leads to a second
// kill.
void LevelMaskManager::Kill(std::shared_ptr<Engine::Tween>& tween)
{
    if (tween && tween->IsActive())
        tween->Kill();
    tween.reset();
}

// A missing template is logged and returned as null; the reference stored from it stays empty, and
// the methods that use it then do nothing.
Engine::GameObject* LevelMaskManager::Load(const char* name, Engine::GameObject* parent, bool active)
{
    Engine::GameObject* object = ResourceManager::AssetLoader().LoadObj(std::string(kPrefabs) + name);
    if (!object) {
        LogManager::LogError(
            std::string("<color=red>[引导相关]</color>the guide overlay has no template ") + name);
        return nullptr;
    }
    if (parent)
        object->transform().SetParent(&parent->transform(), false);
    object->SetActive(active);
    return object;
}

void LevelMaskManager::Init()
{
    // Set before anything can fail: Instance would otherwise run the whole set-up, with its error
    // logs, again on each call when the root cannot be loaded.
    _inited = true;
    Engine::GameObject& render = RenderManager::Instance().gameObject();
    Engine::GameObject* root = Descendant(&render, "GuideRoot");
    // A GuideRoot already in the scene under the render object is reused; the prefab is loaded
    // only when there is none.
    if (!root)
        root = Load("GuideRoot", &render, true);
    if (!root)
        return;
    _guideRoot = root;
    Engine::GameObject* canvasObject = Descendant(root, "Canvas");
    if (auto* canvas = canvasObject ? canvasObject->GetComponent<Engine::UI::Canvas>() : nullptr) {
        canvas->SetRenderMode(Engine::UI::Canvas::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(RenderManager::Instance().UICamera());
        canvas->SetSortingOrder(kGuideCanvasOrder);
    }
    _guideCanvas = canvasObject;
    // Drawn in this order: the dim layer, the spotlights, the dialog, the hand, the guide button.
    _bGSp = Load("LevelMaskBG", canvasObject, false);
    _squareRoot = Load("LevelSquareRoot", canvasObject, true);
    _remainStepTrans = Load("levelRemainStepMask", canvasObject, false);
    _circleTrans = Load("levelCircleMask", canvasObject, false);
    _targetPanelTrans = Load("levelTargetMask", canvasObject, false);
    _dialogBoxTrans = Load("FTUE_Board", canvasObject, false);
    _handTrans = Load("FTUE_Hand", canvasObject, false);
    if (Engine::GameObject* hand = _handTrans.Get()) {
        hand->transform().SetLocalScale({ 1.f, 1.f, 1.f });
        // Swaps each sprite of the hand for the one of the same name from the atlas; where the
        // atlas has none, the prefab's sprite stays.
        for (auto* image : hand->GetComponentsInChildren<Engine::UI::Image>(true))
            if (image->sprite())
                if (auto sprite = AtlasManager::LoadSprite(image->sprite()->name))
                    image->SetSprite(sprite);
    }
    _guideButtonObj = Descendant(root, "GuideButton");
    if (Engine::GameObject* button = _guideButtonObj.Get()) {
        // Last among its siblings means drawn on top, so the pieces loaded above cannot cover it
        // when they share its parent.
        button->transform().SetAsLastSibling();
        button->SetActive(false);
    }

    Engine::GameObject* items = Descendant(&render, "LevelItemCanvas");
    if (!items)
        items = Load("LevelItemCanvas", &render, true);
    if (auto* canvas = items ? items->GetComponent<Engine::UI::Canvas>() : nullptr) {
        canvas->SetRenderMode(Engine::UI::Canvas::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(RenderManager::Instance().UICamera());
        canvas->SetSortingOrder(kItemCanvasOrder);
    }
    _levelItemCanvas = items;
    _itemNameText = Descendant(items, "ItemName");
    _itemDescText = Descendant(items, "ItemDesc");
    const auto& constants = GameDataModule::GameDataManager::GetNormalConstantDataSet();
    // The shift is added to the current position, so it must be applied only once; running Init a
    // second time on the same object would move the text up again.
    if (constants.GetBoolByKey("IsNeedBannerAdapte", false))
        if (auto* rect = RectOf(_itemDescText.Get()))
            rect->SetAnchoredPosition(rect->anchoredPosition()
                + Engine::Vector2 { 0.f, constants.GetFloatByKey("MoveUpPixelForLevelBanner") });
    HideItemInfo();
}

// The absolute horizontal scale of the guide canvas, or 1 without a canvas, so the result can be
// used as a factor in either case.
float LevelMaskManager::CanvasScale() const
{
    Engine::GameObject* canvas = _guideCanvas.Get();
    return canvas ? std::abs(canvas->transform().lossyScale().x) : 1.f;
}

// --- the dim layer and the dialog

void LevelMaskManager::SetMaskShowHide(bool isShow)
{
    Engine::GameObject* dim = _bGSp.Get();
    auto* image = dim ? dim->GetComponent<Engine::UI::Image>() : nullptr;
    if (!image)
        return;
    auto& tweens = Engine::TweenEngine::Instance();
    // Looks the object up again at every step, since the layer may be destroyed while a fade is
    // still running.
    auto setAlpha = [ref = Engine::ObjectRef(dim)](float alpha) {
        if (Engine::GameObject* object = ref.Get())
            if (auto* i = object->GetComponent<Engine::UI::Image>()) {
                Engine::Color c = i->color();
                c.a = alpha;
                i->SetColor(c);
            }
    };
    if (isShow) {
        // A fade-out still running would switch the layer off at its end, even though it has been
        // shown again in the meantime.
        Kill(_bgFadeTween);
        dim->SetActive(true);
        image->SetColor({ 1.f, 1.f, 1.f, 0.f });
        tweens.Float(0.f, DIM_ALPHA, FADE_TIME, setAlpha);
        return;
    }
    // Starts from the present alpha rather than from DIM_ALPHA, so hiding a layer that is only
    // half faded in does not make it flash darker first.
    auto fade = tweens.Float(image->color().a, 0.f, FADE_TIME, setAlpha);
    fade->OnComplete([ref = Engine::ObjectRef(dim)] { SetShown(ref.Get(), false); });
    _bgFadeTween = fade;
}

void LevelMaskManager::ShowDialogBox(float x, float y, const std::string& text)
{
    Engine::GameObject* box = _dialogBoxTrans.Get();
    // An empty text shows no box at all and leaves one that is already open unchanged.
    if (text.empty() || !box)
        return;
    box->transform().SetLocalScale({ 1.f, 1.f, 1.f });
    LogManager::Log("开始显示对话框");
    box->SetActive(true);
    if (Engine::GameObject* label = Descendant(box, "Text"))
        if (auto* t = label->GetComponent<Engine::UI::Text>())
            t->SetText(text);
    // The coordinates are relative to the anchors of the box; only a box without a rectangle takes
    // them as a local position.
    if (auto* rect = RectOf(box))
        rect->SetAnchoredPosition({ x, y });
    else
        box->transform().SetLocalPosition({ x, y, 0.f });
    SetTrigger(box, "open");
}

void LevelMaskManager::HideDialogBox()
{
    LogManager::Log("开始隐藏对话框");
    SetShown(_dialogBoxTrans.Get(), false);
}

// --- lit squares

LevelMaskManager::MaskShape LevelMaskManager::ShapeFor(
    Engine::Vector2Int square, const std::vector<Engine::Vector2Int>& list)
{
    // The shape depends on which of the four direct neighbours are lit too, so that adjoining
    // masks read as one area. Diagonal neighbours do not count, and y grows upwards.
    auto has = [&list](Engine::Vector2Int p) { return std::find(list.begin(), list.end(), p) != list.end(); };
    const bool up = has({ square.x, square.y + 1 });
    const bool down = has({ square.x, square.y - 1 });
    const bool right = has({ square.x + 1, square.y });
    const bool left = has({ square.x - 1, square.y });
    const int count = int(up) + int(down) + int(right) + int(left);
    if (list.size() <= 1 || count == 0)
        return { SquareMaskType::All, 0.f, 1.f, 1.f };
    if (count == 1) {
        // The unrotated sprite suits a square whose only lit neighbour is below it. For the list
        // (2,3), (2,4) the square (2,3) has its neighbour above and is turned by 180, while (2,4)
        // stays at 0.
        const float rotation = up ? 180.f : down ? 0.f : right ? 90.f : -90.f;
        return { SquareMaskType::Top, rotation, 1.f, 1.f };
    }
    if (count == 2) {
        // Two opposite neighbours put the square in the middle of a line, which uses the same
        // sprite as a square with three or four neighbours.
        if ((up && down) || (left && right))
            return { SquareMaskType::None, 0.f, 1.f, 1.f };
        // The corner sprite is mirrored instead of rotated. Unmirrored it suits neighbours to the
        // right and below; with neighbours to the left and above both signs turn to -1.
        const float signX = left ? -1.f : 1.f;
        const float signY = up ? -1.f : 1.f;
        return { SquareMaskType::LeftTop, 0.f, signX, signY };
    }
    return { SquareMaskType::None, 0.f, 1.f, 1.f };
}

// Keeps a point's place on the screen while changing cameras: its offset from the main camera is
// scaled by the ratio of the view sizes and added to the UI camera's position. With sizes 5 for UI
// and 10 for main, a point 4 to the right of the main camera lands 2 to the right of the UI
// camera.
Engine::Vector3 LevelMaskManager::BoardToOverlay(Engine::Vector3 boardPoint)
{
    const Engine::Camera* ui = RenderManager::Instance().UICamera();
    const Engine::Camera* main = RenderManager::Instance().MainCamera();
    // Without both cameras, or with a size that cannot be divided by, the point is returned
    // unchanged.
    if (!ui || !main || main->orthographicSize <= 0.f)
        return boardPoint;
    const float r = ui->orthographicSize / main->orthographicSize;
    const Engine::Vector3 uiPos = ui->transform().position();
    const Engine::Vector3 mainPos = main->transform().position();
    return { uiPos.x + (boardPoint.x - mainPos.x) * r, uiPos.y + (boardPoint.y - mainPos.y) * r, 0.f };
}

// An empty result means that the board has no such square; the level guides use this as their test
// for unreachable squares.
std::optional<Engine::Vector3> LevelMaskManager::SquareToOverlay(Engine::Vector2Int square)
{
    const auto view = MatchCore::GuideBoardView::GetSquare(square);
    if (!view)
        return std::nullopt;
    return BoardToOverlay(view->position);
}

// Reuses a hidden mask or loads a new one, and enters it in the list of masks in use, through
// which HideAllLightSquare later finds it.
Engine::GameObject* LevelMaskManager::GetOneLightSquareFromPool()
{
    Engine::GameObject* mask = nullptr;
    while (!_lightSquarePoolList.empty() && !mask) {
        // An entry is removed whether or not its object still exists, so references to destroyed
        // masks leave the pool here.
        mask = _lightSquarePoolList.front().Get();
        _lightSquarePoolList.erase(_lightSquarePoolList.begin());
    }
    if (!mask)
        mask = Load("levelSquareMask", _squareRoot.Get(), true);
    if (!mask)
        return nullptr;
    mask->SetActive(true);
    _curUseLightSquareList.emplace_back(mask);
    return mask;
}

void LevelMaskManager::SetMaskSpriteAndScaleAngle(Engine::GameObject& mask, MaskShape shape, float zoom)
{
    if (auto* image = mask.GetComponent<Engine::UI::Image>())
        if (const char* name = SpriteName(shape.type))
            image->SetSprite(AtlasManager::LoadSprite(name));
    // Rotation and scale are both written every time, because a mask from the pool still carries
    // the values of its last use.
    mask.transform().SetLocalRotation(shape.rotation);
    mask.transform().SetLocalScale({ shape.signX * zoom, shape.signY * zoom, zoom });
}

// Adds masks to those already lit rather than replacing them; callers that want only the new
// squares call HideAllLightSquare first.
void LevelMaskManager::ShowLightSquare(const std::vector<Engine::Vector2Int>& squares)
{
    if (squares.empty())
        return;
    Kill(_lightSquareTweener);
    // Squares the board does not have are a data error: they are logged and left out.
    std::vector<Engine::Vector2Int> onBoard;
    for (Engine::Vector2Int square : squares) {
        if (MatchCore::GuideBoardView::GetSquare(square))
            onBoard.push_back(square);
        else
            LogManager::LogError("<color=red>[引导相关]</color>the square (" + std::to_string(square.x) + ", "
                + std::to_string(square.y) + ") to light is not on the board");
    }
    if (onBoard.empty())
        return;
    const Engine::Camera* ui = RenderManager::Instance().UICamera();
    const Engine::Camera* main = RenderManager::Instance().MainCamera();
    const float r
        = ui && main && main->orthographicSize > 0.f ? ui->orthographicSize / main->orthographicSize : 1.f;
    // The first square's scale stands for all of them. It is converted by the same camera ratio as
    // the positions, so with a scale of 0.8 and a ratio of 0.5 the masks shrink from 4 to 0.4.
    const float zoom = MatchCore::GuideBoardView::GetSquare(onBoard.front())->scaleX * r;
    std::vector<Engine::ObjectRef> taken;
    for (Engine::Vector2Int square : onBoard) {
        Engine::GameObject* mask = GetOneLightSquareFromPool();
        if (!mask)
            return;
        // The shape is worked out from the squares that are really lit, so one that was left out
        // does not open an edge towards itself.
        SetMaskSpriteAndScaleAngle(*mask, ShapeFor(square, onBoard), zoom);
        // The value is present because the list holds only squares found on the board above.
        mask->transform().SetPosition(*SquareToOverlay(square));
        taken.emplace_back(mask);
    }
    auto& list = _curUseLightSquareList;
    // The step function refers to the member list itself, not to a copy, so it sizes whatever is
    // lit at that moment. Whoever changes the list has to kill this tween first, as
    // HideAllLightSquare does.
    _lightSquareTweener = Engine::TweenEngine::Instance().Float(
        zoom * 10.f, zoom, LIGHT_SQUARE_CHANGE_DURATION, [&list](float v) {
            for (const Engine::ObjectRef& ref : list)
                if (Engine::GameObject* mask = ref.Get()) {
                    const Engine::Vector3 s = mask->transform().localScale();
                    // Keeps the sign of each axis; writing the plain value would undo the
                    // mirroring of corner masks.
                    mask->transform().SetLocalScale({ std::copysign(v, s.x), std::copysign(v, s.y), 0.f });
                }
        });
}

void LevelMaskManager::HideAllLightSquare()
{
    Kill(_lightSquareTweener);
    // Masks are hidden and returned to the pool instead of being destroyed; those that no longer
    // exist are simply forgotten.
    for (const Engine::ObjectRef& ref : _curUseLightSquareList)
        if (Engine::GameObject* mask = ref.Get()) {
            mask->SetActive(false);
            _lightSquarePoolList.push_back(ref);
        }
    _curUseLightSquareList.clear();
}

std::vector<Engine::GameObject*> LevelMaskManager::LitSquares() const
{
    std::vector<Engine::GameObject*> lit;
    for (const Engine::ObjectRef& ref : _curUseLightSquareList)
        if (Engine::GameObject* mask = ref.Get())
            lit.push_back(mask);
    return lit;
}

void LevelMaskManager::Reset()
{
    HideAllLightSquare();
    // Stops the endless swipe but leaves the hand as visible as it was; HideHand is the call that
    // hides it.
    Kill(_handMoveSequence);
}

// --- the hand

void LevelMaskManager::ShowHand(const std::vector<Engine::Vector2Int>& squares)
{
    // One square gives a tapping hand, two a swipe from the first to the second. Any other number,
    // such as the empty list of a step without a hand, changes nothing.
    if (squares.size() != 1 && squares.size() != 2)
        return;
    std::vector<Engine::Vector3> points;
    for (Engine::Vector2Int square : squares) {
        const auto point = SquareToOverlay(square);
        if (!point) {
            LogManager::LogError("<color=red>[引导相关]</color>the hand's square (" + std::to_string(square.x)
                + ", " + std::to_string(square.y) + ") is not on the board");
            // One missing square cancels the whole gesture, since half a swipe would point to the
            // wrong move.
            return;
        }
        points.push_back(*point);
    }
    if (points.size() == 1)
        ShowClickHand(points[0].x, points[0].y);
    else
        ShowSliderHand(points[0].XY(), points[1].XY());
}

void LevelMaskManager::ShowClickHand(float x, float y)
{
    Engine::GameObject* hand = _handTrans.Get();
    if (!hand)
        return;
    // An earlier swipe loops without end and would keep pulling the hand away from the tapped
    // spot.
    Kill(_handMoveSequence);
    hand->SetActive(true);
    SetTrigger(hand, "click");
    hand->transform().SetPosition({ x, y, 0.f });
}

void LevelMaskManager::ShowSliderHand(Engine::Vector2 from, Engine::Vector2 to)
{
    Engine::GameObject* hand = _handTrans.Get();
    if (!hand)
        return;
    Kill(_handMoveSequence);
    // Placed before it is activated, so the hand does not appear for a moment where it was last
    // used.
    hand->transform().SetPosition({ from.x, from.y, 0.f });
    hand->SetActive(true);
    auto sequence = Engine::TweenEngine::Instance().CreateSequence();
    const Engine::ObjectRef ref(hand);
    // Being part of the sequence, this runs again on every loop and restarts the drag animation at
    // the first square, before the pause and the move.
    sequence->AppendCallback([ref, from] {
        if (Engine::GameObject* h = ref.Get()) {
            h->transform().SetPosition({ from.x, from.y, 0.f });
            SetTrigger(h, "drag");
        }
    });
    sequence->AppendInterval(HAND_DRAG_PAUSE);
    sequence->Append(Engine::DOMove(hand->transform(), { to.x, to.y, 0.f }, HAND_MOVE_TIME));
    // -1 repeats without end, so the swipe stops only when the sequence is killed.
    sequence->SetLoops(-1, Engine::LoopType::Restart);
    _handMoveSequence = sequence;
}

void LevelMaskManager::HideHand()
{
    Kill(_handMoveSequence);
    SetShown(_handTrans.Get(), false);
}

// --- the goal and moves spotlights

void LevelMaskManager::ZoomSpot(Engine::GameObject* spot, std::shared_ptr<Engine::Tween>& tween, float from,
    float to, float duration, bool hideAtEnd)
{
    // Each spotlight passes its own tween member, so a new zoom replaces the old one of the same
    // spotlight and does not disturb the others. This also discards a pending hide that would
    // switch off a spotlight just shown again.
    Kill(tween);
    if (!spot)
        return;
    SetUniformScale(spot, from);
    auto zoom = Engine::DOScale(spot->transform(), { to, to, to }, duration);
    if (hideAtEnd)
        zoom->OnComplete([ref = Engine::ObjectRef(spot)] { SetShown(ref.Get(), false); });
    tween = zoom;
}

void LevelMaskManager::ShowPanelSpot(
    Engine::GameObject* spot, const char* panelName, std::shared_ptr<Engine::Tween>& tween)
{
    // The panel is searched by name in the level HUD; without the HUD or the panel nothing is lit.
    UIWindow* hud = UIManager::GetUIWindow(UIWindows::LevelWindow);
    Engine::Transform* panel
        = hud && hud->transform() ? TransformExt::FindTransform(*hud->transform(), panelName) : nullptr;
    if (!spot || !panel)
        return;
    spot->SetActive(true);
    spot->transform().SetPosition(panel->position());
    // The spotlight takes the panel's width.
    const float spotWidth
        = WorldSize(spot->transform()).x / std::max(std::abs(spot->transform().localScale().x), 1e-6f);
    // Dividing by the local scale removes what an earlier zoom left behind and gives the width at
    // scale 1. A spotlight 2 wide at scale 0.5 is 4 wide at scale 1, so a panel 6 wide needs 1.5.
    // The small lower bound keeps a scale of zero from causing a division by zero.
    const float endScale = spotWidth > 0.f ? WorldSize(*panel).x / spotWidth : 1.f;
    ZoomSpot(spot, tween, 10.f, endScale, LIGHT_CHANGE_SCALE_DURATION, false);
}

void LevelMaskManager::HidePanelSpot(Engine::GameObject* spot, std::shared_ptr<Engine::Tween>& tween)
{
    // A spotlight that is not showing is left alone; otherwise the zoom out would begin on an
    // invisible object.
    if (!spot || !spot->activeSelf())
        return;
    Kill(tween);
    // Begins at the present scale, so hiding during the zoom in, at 4 for example, continues from
    // 4 to 10 without a jump.
    ZoomSpot(spot, tween, spot->transform().localScale().x, 10.f, LIGHT_CHANGE_SCALE_DURATION, true);
}

void LevelMaskManager::ShowLevelTargetMask()
{
    ShowPanelSpot(_targetPanelTrans.Get(), "_TargetListPos", _showLevelTargetTweener);
    // The gate flag is set even when the spotlight could not be shown, and hiding always clears
    // it, so the two calls stay paired.
    MatchCore::GuideInLevelHelper::Instance().SetLightLevelTargetState(true);
}

void LevelMaskManager::HideLevelTargetMask()
{
    HidePanelSpot(_targetPanelTrans.Get(), _showLevelTargetTweener);
    MatchCore::GuideInLevelHelper::Instance().SetLightLevelTargetState(false);
}

void LevelMaskManager::ShowRemainStepMask()
{
    ShowPanelSpot(_remainStepTrans.Get(), "_02BG", _showRemainStepTweener);
    MatchCore::GuideInLevelHelper::Instance().SetLightRemainStepState(true);
}

void LevelMaskManager::HideRemainStepMask()
{
    HidePanelSpot(_remainStepTrans.Get(), _showRemainStepTweener);
    // Cleared outside the visibility test of HidePanelSpot, so the flag goes even when no
    // spotlight was visible.
    MatchCore::GuideInLevelHelper::Instance().SetLightRemainStepState(false);
}

// --- the circle

void LevelMaskManager::ShowLightCircle(Engine::Transform& button)
{
    Engine::GameObject* circle = _circleTrans.Get();
    if (!circle)
        return;
    const Engine::Vector2 size = WorldSize(button);
    // The circle's diameter is the button's diagonal, the smallest that takes in all four corners.
    // A 3 by 4 button needs 5; a circle 2.5 wide at scale 1 therefore ends at scale 2.
    const float diagonal = std::sqrt(size.x * size.x + size.y * size.y);
    const float circleWidth
        = WorldSize(circle->transform()).x / std::max(std::abs(circle->transform().localScale().x), 1e-6f);
    const Engine::Vector3 at = button.position();
    ShowLightCircle(at.x, at.y, circleWidth > 0.f ? diagonal / circleWidth : 1.f);
}

void LevelMaskManager::ShowLightCircle(float x, float y, float scale)
{
    Engine::GameObject* circle = _circleTrans.Get();
    if (!circle)
        return;
    circle->SetActive(true);
    circle->transform().SetPosition({ x, y, 0.f });
    ZoomSpot(circle, circleTweener, CIRCLE_START_SCALE, scale, CIRCLE_CHANGE_DURATION, false);
}

void LevelMaskManager::HideLightCircle()
{
    Engine::GameObject* circle = _circleTrans.Get();
    if (!circle || !circle->activeSelf())
        return;
    // The reverse of the zoom in, from the present scale back to the start scale; the circle is
    // switched off only when the zoom ends.
    ZoomSpot(circle, circleTweener, circle->transform().localScale().x, CIRCLE_START_SCALE,
        CIRCLE_CHANGE_DURATION, true);
}

// --- the guide button

void LevelMaskManager::SetShowHideGuideButton(bool isShow)
{
    Engine::GameObject* object = _guideButtonObj.Get();
    if (!object)
        return;
    // Old actions are removed on showing as well as on hiding, so a tap runs at most the action
    // set last and not that of an earlier guide.
    if (auto* button = object->GetComponent<UIButton>())
        button->onClick().RemoveAllListeners();
    object->SetActive(isShow);
}

void LevelMaskManager::SetGuideButtoncCustomSize(
    float x, float y, float width, float height, std::function<void()> action)
{
    // Has to come before the new action is set, because it removes all listeners.
    SetShowHideGuideButton(true);
    Engine::GameObject* object = _guideButtonObj.Get();
    if (!object)
        return;
    if (auto* button = object->GetComponent<UIButton>())
        button->Init(std::move(action));
    // The position is in world space, while width and height go into the size delta and are thus
    // measured in the canvas's own units.
    object->transform().SetPosition({ x, y, 0.f });
    if (auto* rect = RectOf(object))
        rect->SetSizeDelta({ width, height });
}

void LevelMaskManager::ShowGuideButtonAdpteBtnSize(Engine::Transform& button, std::function<void()> action)
{
    auto* rect = button.gameObject().GetComponent<Engine::UI::RectTransform>();
    // The unscaled rectangle of the button is used. Without one the guide button becomes 0 by 0 in
    // size, though it is still activated.
    const Engine::Rect r = rect ? rect->rect() : Engine::Rect {};
    const Engine::Vector3 at = button.position();
    SetGuideButtoncCustomSize(at.x, at.y, r.width, r.height, std::move(action));
}

void LevelMaskManager::SetGuideButtonFullScreen(std::function<void()> action)
{
    // Centred on the UI camera, because that is the middle of what the player sees, wherever the
    // camera stands.
    const Engine::Camera* ui = RenderManager::Instance().UICamera();
    const Engine::Vector3 at = ui ? ui->transform().position() : Engine::Vector3 {};
    const Engine::Vector2 screen = Engine::RenderSystem::Instance().ScreenSize();
    SetGuideButtoncCustomSize(at.x, at.y, screen.x, screen.y, std::move(action));
}

void LevelMaskManager::HideGuideButton()
{
    SetShowHideGuideButton(false);
}

// --- the in-level guide path

void LevelMaskManager::ShowGuideUI(bool hasDialog, const std::string& dialog, Engine::Vector2 dialogPos,
    const std::vector<Engine::Vector2Int>& lightSquares, const std::vector<Engine::Vector2Int>& handSquares,
    bool lightTarget, bool lightRemainStep)
{
    // Shows one step of the in-level path. Empty square lists are allowed, since ShowLightSquare
    // and ShowHand ignore them, so only the dialog and the two spotlights need flags.
    SetMaskShowHide(true);
    if (hasDialog)
        ShowDialogBox(dialogPos.x, dialogPos.y, dialog);
    ShowLightSquare(lightSquares);
    ShowHand(handSquares);
    if (lightTarget)
        ShowLevelTargetMask();
    if (lightRemainStep)
        ShowRemainStepMask();
}

void LevelMaskManager::HideAllGuide()
{
    // Hides everything ShowGuideUI can show, without asking what the step used. That works because
    // the single hide calls accept parts that are not showing. The circle and the guide button do
    // not belong to this path and stay as they are.
    SetMaskShowHide(false);
    HideDialogBox();
    HideHand();
    HideAllLightSquare();
    HideLevelTargetMask();
    HideRemainStepMask();
}

// --- the armed booster

void LevelMaskManager::ShowItemInfoOnMaskUI(int itemId)
{
    const auto* row
        = GameDataModule::GameDataCache::GetDataSet<GameDataModule::ItemDataSet>().GetItemDataByID(itemId);
    // An unknown item id leaves the labels as they are, including the text of an item shown
    // before.
    if (!row)
        return;
    // The row holds localization keys, not finished texts; ShowItemInfo looks them up.
    ShowItemInfoOnMask(row->uiName, row->uiDesc);
}

void LevelMaskManager::HideItemInfoOnMaskUI()
{
    // Static entry points go through Instance, so the first call from outside builds the overlay.
    Instance().HideItemInfo();
}

void LevelMaskManager::ShowItemInfoOnMask(const std::string& nameKey, const std::string& descKey)
{
    Instance().ShowItemInfo(nameKey, descKey);
}

void LevelMaskManager::ShowItemInfo(const std::string& nameKey, const std::string& descKey)
{
    auto& texts = Engine::UI::Localization::Instance();
    // Handles the name and the description alike. Each is tested by itself, so a missing label
    // does not keep the other from being shown.
    for (auto [ref, key] : { std::pair { &_itemNameText, &nameKey }, std::pair { &_itemDescText, &descKey } })
        if (Engine::GameObject* object = ref->Get())
            if (auto* text = object->GetComponent<Engine::UI::Text>()) {
                object->SetActive(true);
                text->SetText(texts.GetText(*key, false));
            }
}

void LevelMaskManager::HideItemInfo()
{
    SetShown(_itemNameText.Get(), false);
    SetShown(_itemDescText.Get(), false);
}

} // namespace HotfixModule
