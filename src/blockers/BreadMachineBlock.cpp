#include "blockers/BreadMachineBlock.hpp"

#include "blockers/MachineStrikes.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/effects/SpriteManager.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/eliminate/EliminateResult.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/tools/TransformExt.hpp"

#include <algorithm>

namespace MatchCore {
namespace {

constexpr std::array<const char*, 5> kParts { "Machine1", "Machine2", "Machine3", "Bread1", "Bread2" };

} // namespace

bool BreadMachineBlock::TryEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    if (!MachineStrikes::Hit(*this, info, result))
        return false;
    PostEliminate();
    return true;
}

bool BreadMachineBlock::TryNearEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    if (!MachineStrikes::NearHit(*this, info, result))
        return false;
    PostEliminate();
    return true;
}

bool BreadMachineBlock::TryAbsoluteEliminate(
    const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    return MachineStrikes::Absolute(*this, info, result);
}

void BreadMachineBlock::GetChild()
{
    BaseBlock::GetChild();
    Engine::Transform* root = transform();
    for (std::size_t i = 0; i < renderers_.size(); ++i) {
        Engine::Transform* child = root ? TransformExt::FindTransform(*root, kParts[i]) : nullptr;
        renderers_[i] = child ? child->gameObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
    }
}

void BreadMachineBlock::SetIcon()
{
    for (std::size_t i = 0; i < renderers_.size(); ++i)
        if (Engine::SpriteRenderer* renderer = renderers_[i].Get())
            renderer->SetSprite(
                SpriteManager::Instance().GetBlockSprite(IconName(), static_cast<int>(i) + 1));
    if (Engine::SpriteRenderer* bread = renderers_[3].Get())
        bread->gameObject().SetActive(_currentTriggerCount > 0);
    if (Engine::SpriteRenderer* bread = renderers_[4].Get())
        bread->gameObject().SetActive(_currentTriggerCount > 1);
}

void BreadMachineBlock::PostEliminate()
{
    if (++_currentTriggerCount >= TriggerCount) {
        Convert();
        _currentTriggerCount = 0;
    }
    SetIcon();
}

void BreadMachineBlock::Convert()
{
    _involvedItems.clear();
    _itemList.clear();
    Field* board = square() ? square()->Field() : nullptr;
    if (!board)
        return;
    for (const std::shared_ptr<BaseFairy>& piece : board->GetAllFairy())
        if (piece->FairyType() != ItemNextType && piece->square())
            _involvedItems.push_back(piece->square());
    const std::size_t wanted = std::min<std::size_t>(ItemCount, _involvedItems.size());
    while (_itemList.size() < wanted) {
        Square* drawn = _involvedItems[static_cast<std::size_t>(
            RandomSeed::Range(0, static_cast<int>(_involvedItems.size())))];
        if (std::find(_itemList.begin(), _itemList.end(), drawn) == _itemList.end())
            _itemList.push_back(drawn);
    }
    for (Square* at : _itemList)
        at->ChangeFairyType(ItemNextType);
}

} // namespace MatchCore
