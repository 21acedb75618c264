#include "board/generator/SquareMarker.hpp"

#include "board/data/CoreTool.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/effects/SpriteManager.hpp"
#include "board/field/Square.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/pool/CoreObject.hpp"
#include "board/pool/ObjectPoolManager.hpp"
#include "board/pool/ObjectTool.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/tools/TransformExt.hpp"

#include <cmath>
#include <string>

namespace MatchCore {
namespace {

Engine::Vector2 Turn(Engine::Vector2 v, float degrees)
{
    const float radians = degrees * Engine::Mathf::Deg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return { v.x * c - v.y * s, v.x * s + v.y * c };
}

} // namespace

float SquareMarker::AngleOf(const Square& square)
{
    const Vector2Int dir = square.Direction();
    const float angle = CoreTool::SignedAngleBetween(
        { 0.f, -1.f, 0.f }, { static_cast<float>(dir.x), static_cast<float>(dir.y), 0.f });
    return std::fmod(angle, 360.f);
}

bool SquareMarker::Take(
    std::string_view templateName, Square& square, Engine::Vector2 localOffset, float extraAngle)
{
    Release();
    BaseEffect* effect = ObjectTool::GetPooledObject(MatchGlobalData::SQUARE_FOLDER, templateName);
    if (!effect)
        return false;
    effect_ = effect;
    Engine::Transform& own = effect->gameObject().transform();
    if (MatchCore::CoreObject* squareObject = square.CoreObject())
        own.SetParent(&squareObject->transform(), false);
    const float angle = AngleOf(square) + extraAngle;
    const Engine::Vector2 offset = Turn(localOffset, AngleOf(square));
    own.SetLocalPosition({ offset.x, offset.y, 0.f });
    own.SetLocalRotation(angle);
    own.SetLocalScale({ 1.f, 1.f, 1.f });
    return true;
}

void SquareMarker::Release()
{
    if (BaseEffect* effect = effect_.Get())
        ObjectPoolManager::Instance().HideObject(effect);
    effect_ = {};
}

Engine::GameObject* SquareMarker::object() const
{
    BaseEffect* effect = effect_.Get();
    return effect ? &effect->gameObject() : nullptr;
}

void SquareMarker::SetActive(bool active)
{
    if (Engine::GameObject* own = object())
        own->SetActive(active);
}

void SquareMarker::PlayAnim(std::string_view clip)
{
    Engine::GameObject* own = object();
    Engine::Transform* animator
        = own ? TransformExt::FindTransform(own->transform(), "TweenAnimator") : nullptr;
    if (Engine::Animation* player
        = animator ? animator->gameObject().GetComponent<Engine::Animation>() : nullptr)
        player->Play(clip);
}

void SquareMarker::SetSortingOrder(int order, std::string_view childName)
{
    Engine::GameObject* own = object();
    if (!own)
        return;
    Engine::Transform* root
        = childName.empty() ? &own->transform() : TransformExt::FindTransform(own->transform(), childName);
    if (!root)
        return;
    for (Engine::Renderer* renderer : root->gameObject().GetComponentsInChildren<Engine::Renderer>(true))
        renderer->SetSortingOrder(order);
}

void SquareMarker::SetSprite(std::string_view childName, std::string_view spriteName)
{
    Engine::GameObject* own = object();
    Engine::Transform* child = own ? TransformExt::FindTransform(own->transform(), childName) : nullptr;
    Engine::SpriteRenderer* renderer
        = child ? child->gameObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
    if (!renderer)
        return;
    renderer->SetSprite(spriteName.empty() ? nullptr : SpriteManager::Instance().LoadSprite(spriteName));
}

} // namespace MatchCore
