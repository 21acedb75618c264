/*
 * Draws a chain whose layer count doubles as the number of visible pieces. Init keeps that count
 * at 1 or 2, SetIcon gives each piece its picture, and ShowPieces switches pieces on or off by
 * comparing their index with Floor(). Hits refresh the pieces through PostEliminate, whereas an
 * absolute strike takes the whole chain off its square and shows a break per remaining layer.
 */
#include "blockers/ChainBlock.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/effects/SpriteManager.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"

#include <algorithm>

namespace MatchCore {
namespace {

// The order matters: index 0 is the piece that stays until the last layer, index 1 the one lost
// first.
constexpr std::array<const char*, 2> kPieces { "daoju_suolian_shouji_left", "daoju_suolian_shouji_right" };

} // namespace

void ChainBlock::Init(int id, int floor, Square* square)
{
    // A count of 0 becomes 1 and a count of 5 becomes 2, so the two-piece array always matches the
    // starting layers.
    const int kept = std::clamp(floor, 1, 2);
    if (kept != floor)
        LogManager::LogError("ChainBlock: " + std::to_string(floor) + " layers; a chain has 1 or 2, kept "
            + std::to_string(kept));
    BaseBlock::Init(id, kept, square);
}

void ChainBlock::GetChild()
{
    BaseBlock::GetChild();
    Engine::Transform* root = transform();
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        Engine::Transform* child = root ? TransformExt::FindTransform(*root, kPieces[i]) : nullptr;
        pieces_[i] = child ? child->gameObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
    }
}

void ChainBlock::SetIcon()
{
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        if (Engine::SpriteRenderer* piece = pieces_[i].Get())
            piece->SetSprite(SpriteManager::Instance().GetBlockSprite(IconName(), static_cast<int>(i) + 1));
    ShowPieces();
}

void ChainBlock::ShowPieces() const
{
    // At 2 layers both pieces show, at 1 only the left, at 0 neither. A piece whose child was not
    // found is skipped.
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        if (Engine::SpriteRenderer* piece = pieces_[i].Get())
            piece->gameObject().SetActive(static_cast<int>(i) < Floor());
}

void ChainBlock::ShowDestroyEffect()
{
    PlayBlockSound("ChainDestroy");
    ShowBlockEffect(Floor() >= 2 ? "daoju_suolian_posui_right" : "daoju_suolian_posui_left",
        BlockPosition(*this), MatchGlobalData::SortingOrder_Effect);
}

void ChainBlock::PostEliminate()
{
    ShowPieces();
    BaseBlock::PostEliminate();
}

bool ChainBlock::TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    if (!BaseBlock::TryAbsoluteEliminate(info, result))
        return false;
    // The chain leaves its square before the effects are shown, so the reference keeps the object
    // valid and the position is read beforehand.
    const std::shared_ptr<CoreEntity> self = shared_from_this();
    const Engine::Vector3 at = BlockPosition(*this);
    DestorySelfFromSquare();
    SetElimanateFinished(true);
    PlayBlockSound("ChainDestroy");
    if (Floor() > 0)
        ShowBlockEffect("daoju_suolian_posui_left", at, MatchGlobalData::SortingOrder_Effect);
    if (Floor() > 1)
        ShowBlockEffect("daoju_suolian_posui_right", at, MatchGlobalData::SortingOrder_Effect);
    return true;
}

void ChainBlock::PlayTipAnim(Engine::Vector2, std::function<void()>)
{
    // Neither the direction nor the callback is used; StopTipAnim ends the raised order through
    // ResetRenderer.
    AddRendererSortOrder(MatchGlobalData::SortingOrder_MoveItem);
}

} // namespace MatchCore
