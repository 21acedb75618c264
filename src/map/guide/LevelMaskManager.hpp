#pragma once

#include "engine/core/Math.hpp"
#include "engine/core/Vector2Int.hpp"
#include "engine/scene/ObjectRef.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Tween;
class Transform;
namespace UI {
class Canvas;
class Text;
} // namespace UI
} // namespace Engine

namespace HotfixModule {

class UIButton;

// What the guides draw: the dim layer, spotlights on board squares, on a button (circle), on the
// goal panel and the moves counter, the hand that taps or swipes, the dialog box, the guide
// button that takes the player's tap while the windows are shielded, and the armed booster's name
// and description. The pieces hang under "GuideRoot" below the render manager, drawn by the
// interface camera above every window. Board squares are board positions (column, row) mapped from
// the main camera's view to the interface camera's. Made on first use; main thread only.
class LevelMaskManager final {
public:
    enum class SquareMaskType : int { None = 0, All = 1, Top = 2, LeftTop = 3 };
    // The shape of one lit square: sprite, rotation in degrees and the signs of its scale.
    struct MaskShape {
        SquareMaskType type = SquareMaskType::All;
        float rotation = 0.f;
        float signX = 1.f;
        float signY = 1.f;
        bool operator==(const MaskShape&) const = default;
    };

    static constexpr float FADE_TIME = 0.5f; // seconds of the dim fade
    static constexpr float LIGHT_CHANGE_SCALE_DURATION = 0.3f; // goal and moves spotlight zoom
    static constexpr float HAND_MOVE_TIME = 1.0f; // one swipe of the hand
    static constexpr float HAND_DRAG_PAUSE = 0.28f; // before each swipe
    static constexpr float DIM_ALPHA = 119.f / 255.f;
    static constexpr float LIGHT_SQUARE_CHANGE_DURATION = 0.5f;
    static constexpr float CIRCLE_START_SCALE = 10.f;
    static constexpr float CIRCLE_CHANGE_DURATION = 0.2f;

    // The one overlay; the first call builds it (Init).
    static LevelMaskManager& Instance();
    LevelMaskManager() = default;
    LevelMaskManager(const LevelMaskManager&) = delete;
    LevelMaskManager& operator=(const LevelMaskManager&) = delete;

    // Fades the dim layer in (alpha 0 to DIM_ALPHA, cancelling a fade-out) or out over FADE_TIME.
    void SetMaskShowHide(bool isShow);
    // The dialog box at (x, y) in guide-canvas units from its centre, showing `text`; an empty
    // text shows nothing.
    void ShowDialogBox(float x, float y, const std::string& text);
    void HideDialogBox();

    // Lights the board squares, each with the shape its listed neighbours give it, zooming from
    // ten times their size onto them in LIGHT_SQUARE_CHANGE_DURATION. A square the board does not
    // have is logged and left out. Masks already shown stay.
    void ShowLightSquare(const std::vector<Engine::Vector2Int>& squares);
    void HideAllLightSquare();

    // One square: the tapping hand on it; two: the swiping hand from the first to the second;
    // any other count (or a square the board lacks) shows nothing.
    void ShowHand(const std::vector<Engine::Vector2Int>& squares);
    // The tapping hand at a world point of the interface camera's view.
    void ShowClickHand(float x, float y);
    // The swiping hand: a pause, a HAND_MOVE_TIME move, then again from `from`, until hidden.
    void ShowSliderHand(Engine::Vector2 from, Engine::Vector2 to);
    void HideHand();

    // Spotlights on the in-level HUD's goal panel and moves counter; they set the board gate's
    // flags that keep the move hints off. Without the HUD nothing is shown.
    void ShowLevelTargetMask();
    void HideLevelTargetMask();
    void ShowRemainStepMask();
    void HideRemainStepMask();

    // The circle around a button (its rectangle's diagonal), zooming in from CIRCLE_START_SCALE.
    void ShowLightCircle(Engine::Transform& button);
    void ShowLightCircle(float x, float y, float scale);
    void HideLightCircle();

    // The guide button at a world point with a size in guide-canvas units; a press runs `action`.
    // Showing it again replaces the earlier action.
    void SetGuideButtoncCustomSize(float x, float y, float width, float height, std::function<void()> action);
    // Over `button`, with its rectangle's size.
    void ShowGuideButtonAdpteBtnSize(Engine::Transform& button, std::function<void()> action);
    // Over the whole screen.
    void SetGuideButtonFullScreen(std::function<void()> action);
    void HideGuideButton();
    void SetShowHideGuideButton(bool isShow);

    // The in-level guide path's scene in one call, and its removal.
    void ShowGuideUI(bool hasDialog, const std::string& dialog, Engine::Vector2 dialogPos,
        const std::vector<Engine::Vector2Int>& lightSquares,
        const std::vector<Engine::Vector2Int>& handSquares, bool lightTarget, bool lightRemainStep);
    void HideAllGuide();

    // The armed booster's name and description, from the item table row of `itemId` (nothing for
    // an id the table lacks). Called by the level controller through the bridge.
    static void ShowItemInfoOnMaskUI(int itemId);
    static void HideItemInfoOnMaskUI();
    static void ShowItemInfoOnMask(const std::string& nameKey, const std::string& descKey);
    void ShowItemInfo(const std::string& nameKey, const std::string& descKey);
    void HideItemInfo();

    // Returns every lit square to the pool and stops the swipe.
    void Reset();

    // The shape of `square` among `list` (neighbours counted in the list).
    static MaskShape ShapeFor(Engine::Vector2Int square, const std::vector<Engine::Vector2Int>& list);
    // A point of the main camera's view mapped to the interface camera's: the offset from the main
    // camera scaled by the ratio of the two cameras' sizes, from the interface camera's position.
    static Engine::Vector3 BoardToOverlay(Engine::Vector3 boardPoint);
    // The overlay point of a board square, or none when the board has no such square.
    static std::optional<Engine::Vector3> SquareToOverlay(Engine::Vector2Int square);

    // For the tests and the guides: the pieces as they stand.
    Engine::GameObject* DimLayer() const { return _bGSp.Get(); }
    Engine::GameObject* Hand() const { return _handTrans.Get(); }
    Engine::GameObject* Circle() const { return _circleTrans.Get(); }
    Engine::GameObject* DialogBox() const { return _dialogBoxTrans.Get(); }
    Engine::GameObject* GuideButton() const { return _guideButtonObj.Get(); }
    Engine::GameObject* LevelTargetSpot() const { return _targetPanelTrans.Get(); }
    Engine::GameObject* RemainStepSpot() const { return _remainStepTrans.Get(); }
    std::vector<Engine::GameObject*> LitSquares() const;
    std::size_t PooledSquareCount() const { return _lightSquarePoolList.size(); }

private:
    void Init();
    Engine::GameObject* Load(const char* name, Engine::GameObject* parent, bool active);
    Engine::GameObject* GetOneLightSquareFromPool();
    void SetMaskSpriteAndScaleAngle(Engine::GameObject& mask, MaskShape shape, float zoom);
    void ZoomSpot(Engine::GameObject* spot, std::shared_ptr<Engine::Tween>& tween, float from, float to,
        float duration, bool hideAtEnd);
    void ShowPanelSpot(
        Engine::GameObject* spot, const char* panelName, std::shared_ptr<Engine::Tween>& tween);
    void HidePanelSpot(Engine::GameObject* spot, std::shared_ptr<Engine::Tween>& tween);
    float CanvasScale() const;
    static void Kill(std::shared_ptr<Engine::Tween>& tween);

    Engine::ObjectRef _guideRoot;
    Engine::ObjectRef _bGSp;
    Engine::ObjectRef _dialogBoxTrans;
    Engine::ObjectRef _handTrans;
    Engine::ObjectRef _targetPanelTrans;
    Engine::ObjectRef _remainStepTrans;
    Engine::ObjectRef _circleTrans;
    Engine::ObjectRef _guideCanvas;
    Engine::ObjectRef _squareRoot;
    std::vector<Engine::ObjectRef> _lightSquarePoolList;
    std::vector<Engine::ObjectRef> _curUseLightSquareList;
    std::shared_ptr<Engine::Tween> _handMoveSequence;
    std::shared_ptr<Engine::Tween> _bgFadeTween;
    Engine::ObjectRef _levelItemCanvas;
    Engine::ObjectRef _itemNameText;
    Engine::ObjectRef _itemDescText;
    Engine::ObjectRef _guideButtonObj;
    std::shared_ptr<Engine::Tween> _showLevelTargetTweener;
    std::shared_ptr<Engine::Tween> _showRemainStepTweener;
    std::shared_ptr<Engine::Tween> circleTweener;
    std::shared_ptr<Engine::Tween> _lightSquareTweener;
    bool _inited = false;
};

} // namespace HotfixModule
