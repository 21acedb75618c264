#include "blockers/BubbleMachineBlock.hpp"

#include "blockers/AreaCover.hpp"
#include "blockers/BlockLook.hpp"
#include "blockers/CurvedFlights.hpp"
#include "board/data/BubbleEntityData.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/effects/SpriteManager.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/pool/BaseEffect.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"

#include <algorithm>
#include <string>

namespace MatchCore {
namespace {

// The spawn candidates of the current settle, shared by every bubble machine of the Runtime.
struct BubbleCandidates {
    std::vector<Square*> _involvedItems;
};

std::vector<Square*>& SharedCandidates()
{
    return Engine::Service<BubbleCandidates>()._involvedItems;
}

bool CanTakeBubble(const Square& square)
{
    return !square.IsBlocking() && !square.GetEntityByIndex(MatchGlobalData::INDEX_TOP)
        && !square.GetEntityByIndex(MatchGlobalData::INDEX_TOPMOST);
}

} // namespace

bool BubbleMachineBlock::LoadData(const Data::EntityAdditionalAttribute& attribute)
{
    if (!BaseBlock::LoadData(attribute))
        return false;
    if (attribute.Json.empty())
        return true;
    const Data::BubbleEntityData settings = attribute.Load<Data::BubbleEntityData>();
    _size = settings.Size;
    _life = settings.MaxLife;
    _genInterval = settings.GenInterval;
    _genCount = settings.GenCount;
    if (_life > MaxRings) {
        LogManager::LogError("BubbleMachineBlock: MaxLife " + std::to_string(_life) + " is above its "
            + std::to_string(MaxRings) + " rings; it has " + std::to_string(MaxRings));
        _life = MaxRings;
    }
    return true;
}

void BubbleMachineBlock::GetChild()
{
    BaseBlock::GetChild();
    Engine::Transform* root = transform();
    for (std::size_t i = 0; i < _circleSprites.size(); ++i) {
        Engine::Transform* ring
            = root ? TransformExt::FindTransform(*root, "Circle" + std::to_string(i + 1)) : nullptr;
        _circleSprites[i] = ring ? ring->gameObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
    }
    Engine::Transform* body = root ? TransformExt::FindTransform(*root, "Body") : nullptr;
    _bodySprite = body ? body->gameObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
    Engine::Transform* spawn = root ? TransformExt::FindTransform(*root, "SpawnPoint") : nullptr;
    _spawnPoint = spawn ? &spawn->gameObject() : nullptr;
}

void BubbleMachineBlock::SetIcon()
{
    const SpriteManager& sprites = SpriteManager::Instance();
    if (Engine::SpriteRenderer* body = _bodySprite.Get())
        body->SetSprite(sprites.GetBlockSprite(IconName() + "_body", 0));
    for (std::size_t i = 0; i < _circleSprites.size(); ++i)
        if (Engine::SpriteRenderer* ring = _circleSprites[i].Get()) {
            ring->SetSprite(sprites.GetBlockSprite(IconName() + "_ring", 0));
            ring->gameObject().SetActive(static_cast<int>(i) < _life);
            if (_life > 0)
                ring->transform().SetLocalRotation(360.f / static_cast<float>(_life) * static_cast<float>(i));
        }
}

void BubbleMachineBlock::Init(int id, int floor, Square* square)
{
    BaseBlock::Init(id, floor, square);
    _isSpawning = false;
    _areaTriggerCount = _currentTriggerCount = targetCount = 0;
    _itemList.clear();
    AreaList = CoverRectangle(*this, _size, "BubbleMachineBlock");
    // Drawn one square large: a bigger machine grows with its rectangle.
    if (Engine::Transform* animated = AnimatorTweenerTrans()) {
        const float scale = static_cast<float>(std::max(1, std::min(_size.x, _size.y)));
        animated->SetLocalScale({ scale, scale, 1.f });
    }
    SetIcon();
}

void BubbleMachineBlock::Eliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult&)
{
    --_life;
    if (_life < 0 || static_cast<std::size_t>(_life) >= _circleSprites.size())
        return;
    if (Engine::SpriteRenderer* ring = _circleSprites[static_cast<std::size_t>(_life)].Get()) {
        ring->gameObject().SetActive(false);
        BaseEffect* effect = EffectManager::Instance().ShowEffect("jiguan_paopaoji_chilun_baozha",
            MatchGlobalData::LAYERMASK_ITEM, MatchGlobalData::SortingOrder_Effect);
        if (effect) {
            effect->transform().SetPosition(ring->transform().position());
            effect->transform().SetRotation(ring->transform().rotation());
            effect->transform().SetLocalScale({ 1.f, 1.f, 1.f });
            EffectManager::Instance().HideEffect(effect, 1.f);
        }
    }
}

void BubbleMachineBlock::Leave()
{
    const std::shared_ptr<CoreEntity> self = shared_from_this();
    ClearAreaEntity();
    FinalEliminate();
    SetElimanateFinished(true);
    PlayBlockSound("goo_bomb_destroy");
}

void BubbleMachineBlock::PostEliminate()
{
    if (_life <= 0 && ChangeState(EntityState::Destroying)) {
        SetElimanateFinished(false);
        DieThenLeave();
    }
    FinalEliminate();
}

bool BubbleMachineBlock::TryAbsoluteEliminate(
    const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    if (!BaseBlock::TryAbsoluteEliminate(info, result))
        return false;
    DieThenLeave();
    return true;
}

void BubbleMachineBlock::DieThenLeave()
{
    auto self = std::static_pointer_cast<BubbleMachineBlock>(shared_from_this());
    if (GetAnimClip("die"))
        PlayAnim(
            "die", [self] { self->Leave(); }, 1.f, false);
    else
        Leave();
}

void BubbleMachineBlock::ReturnIdleAnim()
{
    if (_currentTriggerCount == 0 || _currentTriggerCount == _genInterval)
        BaseBlock::ReturnIdleAnim();
    else if (_currentTriggerCount < _genInterval)
        PlayAnim("BM_chongneng" + std::to_string(_currentTriggerCount) + "_idle", {}, 1.f, false);
}

bool BubbleMachineBlock::Destroyable()
{
    return BlockData().CanDestroy && CoreEntity::CanDestroy();
}

bool BubbleMachineBlock::OnFallEndEvent()
{
    BaseBlock::OnFallEndEvent();
    ++_areaTriggerCount;
    if (_areaTriggerCount < static_cast<int>(AreaList.size()))
        return false;
    _areaTriggerCount = 0;
    // A machine that cannot take part in this settle skips the move, and counts on with the next.
    if (!Destroyable())
        return false;
    ++_currentTriggerCount;
    const std::string clip = "BM_chongneng" + std::to_string(_currentTriggerCount);
    if (_currentTriggerCount < _genInterval) {
        PlayAnim(clip);
        return false;
    }
    if (_currentTriggerCount > _genInterval)
        return false;
    _isSpawning = true;
    auto self = std::static_pointer_cast<BubbleMachineBlock>(shared_from_this());
    auto spawn = [self] {
        self->_currentTriggerCount = 0;
        if (self->Destroyable() && self->Spawn()) {
            self->PlayAnim("BM_start");
            AudioManager::Instance().PlayOneShot("boomcommon");
        } else {
            self->_isSpawning = false;
        }
    };
    if (GetAnimClip(clip))
        PlayAnim(clip, std::move(spawn), 1.f, false);
    else
        spawn();
    return true;
}

void BubbleMachineBlock::ResetFlag()
{
    SharedCandidates().clear();
}

bool BubbleMachineBlock::Spawn()
{
    _itemList.clear();
    std::vector<Square*>& candidates = SharedCandidates();
    Field* board = square() ? square()->Field() : nullptr;
    if (!board)
        return false;
    if (candidates.empty()) {
        for (const std::shared_ptr<BaseFairy>& piece : board->GetAllFairy())
            if (Square* at = piece->square(); at && CanTakeBubble(*at))
                candidates.push_back(at);
        for (const std::shared_ptr<BaseProp>& prop : board->GetAllProp(true))
            if (Square* at = prop->square(); at && CanTakeBubble(*at))
                candidates.push_back(at);
    }
    while (static_cast<int>(_itemList.size()) < _genCount && !candidates.empty()) {
        const auto index
            = static_cast<std::size_t>(RandomSeed::Range(0, static_cast<int>(candidates.size())));
        _itemList.push_back(candidates[index]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
    for (Square* target : _itemList)
        Throw(target);
    return !_itemList.empty();
}

void BubbleMachineBlock::Throw(Square* target)
{
    ++targetCount;
    BaseEffect* effect = EffectManager::Instance().ShowEffect(
        "BubbleChild", MatchGlobalData::LAYERMASK_ITEM, MatchGlobalData::SortingOrder_Effect);
    target->SetBlocker(true);
    if (effect)
        if (auto* picture = effect->gameObject().GetComponentInChildren<Engine::SpriteRenderer>(true))
            picture->SetSprite(SpriteManager::Instance().GetBlockSprite("Bubble", 1));
    const Engine::GameObject* spawn = _spawnPoint.Get();
    const Engine::Vector3 from = spawn ? spawn->transform().position() : BlockPosition(*this);
    const auto self = std::static_pointer_cast<BubbleMachineBlock>(shared_from_this());
    Engine::ComponentRef<BaseEffect> flier = effect;
    auto landed = [self] {
        if (--self->targetCount <= 0)
            self->_isSpawning = false;
    };
    BubbleChild bubble;
    bubble.Set(effect, from, target->GetPosition(), [target, flier, landed] {
        const std::shared_ptr<BaseBlock> made = target->ChangeFairyType(MatchCore::BlockType::Bubble);
        target->SetBlocker(false);
        if (BaseEffect* shown = flier.Get())
            EffectManager::Instance().HideEffect(shown, 0.f);
        if (made && made->GetAnimClip("fly_end"))
            made->PlayAnim("fly_end", landed);
        else
            landed();
    });
}

} // namespace MatchCore
