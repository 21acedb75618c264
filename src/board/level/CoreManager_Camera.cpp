/*
 * Sizes, places and moves the main camera over the boards of a level. The size is worked out from
 * the current board's rectangle and the screen's proportions, and the effect camera takes over
 * that size and the main camera's position. During the slide to the current board the effect
 * camera, the UI camera and the background are carried along. The slide is also a step in the
 * level's flow, because its end changes the game state.
 */
#include "board/level/CoreManager.hpp"

#include "board/field/Field.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/Ease.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/render/RenderManager.hpp"
#include "frame/tween/TweenManager.hpp"

#include <algorithm>
#include <cmath>

#include "board/show/SetBackground.hpp"

namespace MatchCore {

namespace {
constexpr float kCameraZ = -10.f;
// The several boards of a level are first seen from right of the last one.
constexpr float kManyFieldsCameraOffsetX = 15.f;
constexpr float kMinCameraSize = 3.f;

// Copies the whole position, z included. A missing follower is skipped, so callers pass optional
// cameras without checking.
void Follow(Engine::Camera* follower, const Engine::Camera& leader)
{
    if (follower)
        follower->gameObject().transform().SetPosition(leader.gameObject().transform().position());
}
} // namespace

float CoreManager::CameraSizeFor(Engine::Rect fieldRect, Engine::Vector2 screenSize)
{
    // nearbyint rounds half to even in the default rounding mode.
    const double aspect = std::nearbyint(static_cast<double>(screenSize.y) / screenSize.x * 100.0) / 100.0;
    const double byHeight = fieldRect.height * 0.5 + 1.0;
    // Half the board's width turned into a height by the screen's aspect, plus a margin that grows
    // as boards get narrower: 1.0 at width 9, 0.3 at width 10. A 9 by 9 board on a 1080 by 1920
    // screen has aspect 1.78, so this gives 8.01 + 1.0 = 9.01 and beats the 5.5 from the height.
    const double byWidth = fieldRect.width * aspect * 0.5 + ((10.0 - fieldRect.width) * 0.7 + 0.3);
    // The floor matters on wide screens: with aspect 0.56, width 11 and height 2 the two
    // candidates are 2.68 and 2, and the result is 3.
    return std::max(static_cast<float>(std::max(byHeight, byWidth)), kMinCameraSize);
}

float CoreManager::GetCameraSiza() const
{
    const Field* field = CurrentField();
    if (!field)
        return 5.f;
    return CameraSizeFor(field->GetFieldRect(), Engine::RenderSystem::Instance().ScreenSize());
}

Engine::Vector3 CoreManager::GetCameraOffsetForBanner(Engine::Vector3 position) const
{
    if (GameDataModule::GameDataManager::GetNormalConstantDataSet().GetBoolByKey("IsNeedBannerAdapte", false))
        position.y -= 1.f;
    return position;
}

void CoreManager::PlaceCameraAtLastField()
{
    Engine::Camera* main = RenderManager::Instance().MainCamera();
    if (!main || _fieldList.empty())
        return;
    const Engine::Vector2 last = _fieldList.back()->GetPosition();
    // With two boards and the last one at x 20, the camera starts at x 35; a single board is
    // centred without an offset.
    const float offset = _fieldList.size() > 1 ? kManyFieldsCameraOffsetX : 0.f;
    main->gameObject().transform().SetPosition({ last.x + offset, last.y, kCameraZ });
}

void CoreManager::SetCameraAttribute()
{
    RenderManager& render = RenderManager::Instance();
    Engine::Camera* main = render.MainCamera();
    if (!main)
        return;
    const float size = GetCameraSiza();
    main->orthographicSize = size;
    Engine::Transform& transform = main->gameObject().transform();
    // The shift is taken from where the camera stands now, so the camera has to be placed before
    // this. It also precedes Follow, which hands the shifted position to the effect camera.
    transform.SetPosition(GetCameraOffsetForBanner(transform.position()));
    if (Engine::Camera* effect = render.EffectCamera()) {
        effect->orthographicSize = size;
        Follow(effect, *main);
    }
    if (SetBackground* background = _bgController.Get())
        background->BGAdpter();
}

void CoreManager::MoveCamera()
{
    Engine::Camera* main = RenderManager::Instance().MainCamera();
    const Field* field = CurrentField();
    const auto arrive = [this] {
        ChangeGameState(
            _currentSubLevelID != 0 ? MatchCore::GameState::Playing : MatchCore::GameState::ShowLevelTarget);
    };
    // With nothing to slide, the state change still has to happen, or the level would wait for an
    // arrival that never comes.
    if (!main || !field) {
        arrive();
        return;
    }
    const Engine::Vector2 target = field->GetPosition();
    // The step callback holds references that it resolves again on each call, so a camera or
    // background that is gone by then is skipped instead of being reached through a stale pointer.
    const Engine::ComponentRef<Engine::Camera> leader(main);
    const Engine::ComponentRef<SetBackground> background = _bgController;
    TweenManager::Move(
        main->gameObject().transform(), { target.x, target.y, kCameraZ },
        static_cast<float>(_fieldList.size()), 0.f, {}, arrive,
        [leader, background] {
            if (const Engine::Camera* camera = leader.Get()) {
                RenderManager& render = RenderManager::Instance();
                Follow(render.EffectCamera(), *camera);
                Follow(render.UICamera(), *camera);
                if (SetBackground* picture = background.Get()) {
                    const Engine::Vector3 at = camera->gameObject().transform().position();
                    picture->SetPos(at.x, at.y);
                }
            }
        },
        Engine::Ease::Linear);
}

Engine::Vector2 CoreManager::GetLimitUIPos() const
{
    const Engine::Camera* main = RenderManager::Instance().MainCamera();
    if (!main)
        return {};
    // The stored point is a fraction of the screen: (0.5, 0.9) on 1080 by 1920 pixels becomes
    // (540, 1728) before the conversion to world space.
    const Engine::Vector3 world = main->ScreenToWorldPoint(
        { _limitUIViewport.x * main->pixelWidth(), _limitUIViewport.y * main->pixelHeight(), 0.f });
    return { world.x, world.y };
}

} // namespace MatchCore
