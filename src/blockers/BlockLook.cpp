#include "blockers/BlockLook.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/effects/SpriteManager.hpp"
#include "board/entity/BaseBlock.hpp"
#include "board/field/Square.hpp"
#include "board/pool/BaseEffect.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/tools/TransformExt.hpp"

namespace MatchCore {

void LayerSprites::Find(Engine::Transform* root)
{
    renderers_.clear();
    Engine::Transform* group = root ? TransformExt::FindTransform(*root, "SpriteGroup") : nullptr;
    if (!group)
        return;
    for (Engine::Transform* child : TransformExt::GetChildren(*group))
        if (auto* renderer = child->gameObject().GetComponent<Engine::SpriteRenderer>())
            renderers_.emplace_back(renderer);
}

void LayerSprites::Show(std::string_view iconName, int floor) const
{
    for (std::size_t i = 0; i < renderers_.size(); ++i) {
        Engine::SpriteRenderer* renderer = renderers_[i].Get();
        if (!renderer)
            continue;
        renderer->SetSprite(SpriteManager::Instance().GetBlockSprite(iconName, static_cast<int>(i) + 1));
        renderer->gameObject().SetActive(static_cast<int>(i) < floor);
    }
}

void LayerSprites::Hide(int index) const
{
    if (Engine::SpriteRenderer* renderer = index >= 0 ? At(static_cast<std::size_t>(index)) : nullptr)
        renderer->gameObject().SetActive(false);
}

Engine::SpriteRenderer* LayerSprites::At(std::size_t index) const
{
    return index < renderers_.size() ? renderers_[index].Get() : nullptr;
}

void ShowBlockEffect(std::string_view name, Engine::Vector3 position, int order, float seconds)
{
    BaseEffect* effect = EffectManager::Instance().ShowEffect(name, MatchGlobalData::LAYERMASK_ITEM, order);
    if (!effect)
        return;
    effect->transform().SetPosition(position);
    effect->transform().SetLocalScale({ 1.f, 1.f, 1.f });
    EffectManager::Instance().HideEffect(effect, seconds);
}

void PlayBlockSound(std::string_view name)
{
    AudioManager::Instance().PlayOnceMeanwhile(name);
}

Engine::Vector3 BlockPosition(const BaseBlock& block)
{
    if (block.square())
        return block.square()->GetPosition();
    const Engine::Transform* own = block.transform();
    return own ? own->position() : Engine::Vector3 {};
}

void LeaveLockedDuring(BaseBlock& block, std::string_view clip, std::function<void()> afterRelease)
{
    const std::shared_ptr<BaseBlock> self = std::static_pointer_cast<BaseBlock>(block.shared_from_this());
    Square* square = block.square();
    if (square) {
        square->SetBlocker(true);
        const std::shared_ptr<CoreEntity> inLayer = square->GetEntityByIndex(block.Order());
        if (inLayer && inLayer->ID() == block.ID())
            square->SetEntity(block.Order(), nullptr, false);
    }
    auto finish = [self, square, after = std::move(afterRelease)] {
        if (square)
            square->SetBlocker(false);
        self->Relase();
        self->SetElimanateFinished(true);
        if (after)
            after();
    };
    const Engine::GameObject* object = block.sceneObject();
    if (!block.GetAnimClip(clip) || !object || !object->activeInHierarchy()) {
        finish();
        return;
    }
    block.SetElimanateFinished(false);
    block.PlayAnim(clip, std::move(finish), 1.f, false);
}

} // namespace MatchCore
