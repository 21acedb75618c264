#include "board/goalfly/LevelTargetAnim.hpp"

#include "board/data/GameTime.hpp"
#include "board/effects/SpriteManager.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/goals/DoLevelTargetArgs.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/render/RenderManager.hpp"
#include "frame/tools/Tools.hpp"
#include "frame/tools/TransformExt.hpp"

#include <cmath>
#include <utility>

namespace MatchCore {
namespace {

// UI camera size over main camera size: the icon keeps its size on screen.
float ChangeScaleForUICamera()
{
    const Engine::Camera* ui = RenderManager::Instance().UICamera();
    const Engine::Camera* main = RenderManager::Instance().MainCamera();
    return ui && main && main->orthographicSize > 0.f ? ui->orthographicSize / main->orthographicSize : 1.f;
}

Engine::Vector3 UIViewportToScene(Engine::Vector3 viewport)
{
    const Engine::Camera* ui = RenderManager::Instance().UICamera();
    if (!ui)
        return viewport;
    return ui->ScreenToWorldPoint({ viewport.x * ui->pixelWidth(), viewport.y * ui->pixelHeight(), 0.f });
}

} // namespace

LevelTargetAnim::Flight LevelTargetAnim::Flight::Plan(
    Engine::Vector3 start, Engine::Vector3 end, const TargetCurveData& curve)
{
    Flight flight;
    flight.s_X = end.x - start.x;
    flight.a_X = flight.s_X < 0.f ? curve.a_X : -curve.a_X;
    flight.v_X = flight.s_X < 0.f ? curve.v_X : -curve.v_X;
    flight.t_X = Tools::GetTime(flight.a_X / 2.f, flight.v_X, -flight.s_X);
    // A time that is no number or not above 0 lands at once, where the flight ends.
    if (!std::isfinite(flight.t_X) || flight.t_X <= 0.f)
        flight.t_X = 0.f;
    flight.s_Y = end.y - start.y;
    flight.v_Y = flight.s_Y > 0.f ? 1.f : -curve.v_Y;
    flight.a_Y
        = flight.t_X > 0.f ? 2.f * (flight.s_Y - flight.v_Y * flight.t_X) / (flight.t_X * flight.t_X) : 0.f;
    return flight;
}

Engine::Vector2 LevelTargetAnim::Flight::OffsetAt(float t) const
{
    if (t_X <= 0.f)
        return { s_X, s_Y };
    return { Tools::GetS(t, a_X, v_X), Tools::GetS(t, a_Y, v_Y) };
}

void LevelTargetAnim::Init(Engine::GameObject& gameObject)
{
    gameObject_ = &gameObject;
    const Engine::Vector3 scale = gameObject.transform().localScale();
    const float change = ChangeScaleForUICamera();
    _initScale = { scale.x * change, scale.y * change, scale.z };
    SetShown(false);
}

void LevelTargetAnim::Set(LevelTargetType targetType, const DoLevelTargetArgs& args, Engine::Vector3 endPos,
    std::function<void()> action)
{
    if (Engine::GameObject* object = gameObject_.Get()) {
        Engine::Transform* icon = TransformExt::FindTransform(object->transform(), "IconImg");
        if (Engine::SpriteRenderer* renderer
            = icon ? icon->gameObject().GetComponent<Engine::SpriteRenderer>() : nullptr)
            renderer->SetSprite(
                args.sprite ? args.sprite : SpriteManager::Instance().GetLevelTargetSprite(targetType));
    }
    Fly(UIViewportToScene(args.pos), endPos, std::move(action));
    Engine::GameObject* object = gameObject_.Get();
    if (object && (args.size.x != 1.f || args.size.y != 1.f) && args.size.x != 0.f && args.size.y != 0.f)
        Engine::DOScale(object->transform(), { _initScale.x / args.size.x, _initScale.y / args.size.y, 1.f },
            flight_.t_X);
}

void LevelTargetAnim::Fly(Engine::Vector3 start, Engine::Vector3 endPos, std::function<void()> action)
{
    Stop();
    SetShown(true);
    onCompleted = std::move(action);
    isAnimEnd = false;
    currentTime = 0.f;
    oriPos = temp = start;
    flight_ = Flight::Plan(start, endPos, BoardContext::Instance().GameAnimationData().targetCurveData);
    if (Engine::GameObject* object = gameObject_.Get()) {
        object->transform().SetPosition(start);
        object->transform().SetLocalScale(_initScale);
    }
    token_ = BoardContext::Instance().onFixedUpdateEvent.Add([this] { OnFixedUpdate(); });
}

void LevelTargetAnim::Stop()
{
    if (token_ != 0)
        BoardContext::Instance().onFixedUpdateEvent.Remove(token_);
    token_ = 0;
    isAnimEnd = true;
    onCompleted = nullptr;
    SetShown(false);
}

void LevelTargetAnim::OnFixedUpdate()
{
    if (isAnimEnd)
        return;
    currentTime += GameTime::fixedDeltaTime();
    if (currentTime >= flight_.t_X) {
        currentTime = flight_.t_X;
        isAnimEnd = true;
    }
    const Engine::Vector2 offset = flight_.OffsetAt(currentTime);
    temp = { oriPos.x + offset.x, oriPos.y + offset.y, temp.z };
    if (Engine::GameObject* object = gameObject_.Get())
        object->transform().SetPosition(temp);
    if (!isAnimEnd)
        return;
    AudioManager::Instance().PlayOneShot("ElementCount1");
    std::function<void()> landed = std::move(onCompleted);
    Stop();
    if (landed)
        landed();
}

void LevelTargetAnim::SetShown(bool shown)
{
    active_ = shown;
    if (Engine::GameObject* object = gameObject_.Get())
        object->SetActive(shown);
}

} // namespace MatchCore
