/*
 * Gives two swappable blockers their own ways of leaving the board and their swap with a rainbow.
 * The cookie goes when its layers run out or an absolute strike takes it; the pizza is collected
 * on a collector square. Both play a there-and-back swap with a rainbow and leave other swaps to
 * BaseBlock.
 */
#include "blockers/MovableBlocks.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/field/Square.hpp"
#include "board/swap/SwitchManager.hpp"
#include "board/swap/SwitchableBlockSwitchActions.hpp"
#include "frame/runtime/CoroutineManager.hpp"

#include <string>

namespace MatchCore {
namespace {

bool IsRainbow(const std::shared_ptr<BaseProp>& prop)
{
    return prop && prop->PropType() == PropType::Rainbow;
}

} // namespace

void CookieBlock::GetChild()
{
    BaseBlock::GetChild();
    layers_.Find(transform());
}

void CookieBlock::ShowDestroyEffect()
{
    PlayBlockSound("CookieDestroy2");
    // Keeps the effect's number within 1 to 3: floor 5 uses "...03", floor 0 uses "...01".
    const int floor = Floor() >= 3 ? 3 : Floor() < 1 ? 1 : Floor();
    ShowBlockEffect("daoju_quqi_pusui0" + std::to_string(floor), BlockPosition(*this),
        MatchGlobalData::SortingOrder_Effect);
}

void CookieBlock::PostEliminate()
{
    layers_.Hide(Floor());
    if (Floor() > 0)
        return;
    // Reported as unfinished until the cookie has left its square 0.2 seconds later; the flag is
    // set back only after the removal.
    SetElimanateFinished(false);
    std::weak_ptr<CoreEntity> weak = weak_from_this();
    CoroutineManager::DelayToDo(0.2f, [weak] {
        if (const std::shared_ptr<CoreEntity> self = weak.lock()) {
            self->DestorySelfFromSquare();
            self->SetElimanateFinished(true);
        }
    });
}

bool CookieBlock::TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    if (!BaseBlock::TryAbsoluteEliminate(info, result))
        return false;
    // Leaving the square may drop the last other reference, and the effect below still reads this
    // object.
    const std::shared_ptr<CoreEntity> self = shared_from_this();
    DestorySelfFromSquare();
    SetElimanateFinished(true);
    ShowDestroyEffect();
    return true;
}

void CookieBlock::OnSingleClick()
{
    PlayAnim("triggered");
    ShowBlockEffect(
        "equipment_Cookies_triggered", BlockPosition(*this), MatchGlobalData::SortingOrder_Effect);
}

std::shared_ptr<BaseSwitchAction> CookieBlock::CreateSwitchAction(const std::shared_ptr<BaseProp>& other)
{
    if (IsRainbow(other))
        return std::make_shared<SwitchableBlockToRainbowSwitchAction>();
    return BaseBlock::CreateSwitchAction(other);
}

void CookieBlock::Switch(const std::shared_ptr<BaseProp>& other)
{
    // The rainbow's square is the swap's destination and is dereferenced below, so a rainbow
    // without one takes the base path.
    if (!IsRainbow(other) || !other->square()) {
        BaseBlock::Switch(other);
        return;
    }
    SwitchManager::Instance().PlaySwitchBackSE();
    auto self = std::static_pointer_cast<CookieBlock>(shared_from_this());
    // The callback owns the cookie, so it still exists when the swap ends and collection is tried.
    SwitchThereAndBack(CreateSwitchAction(other), *other->square(), [self] { self->TryCollectBlock(); });
}

bool PizzaBlock::CanCollect()
{
    // The square is tested first, so a pizza that is off the board answers false without a null
    // access.
    return square() && square()->IsCollector() && BaseBlock::CanCollect();
}

void PizzaBlock::CollectBlock()
{
    SendEliminateScoreMessage(nullptr);
    ChangeState(EntityState::Destroying);
    SetElimanateFinished(false);
    SetRendererOrder(MatchGlobalData::SortingOrder_Effect);
    auto self = std::static_pointer_cast<PizzaBlock>(shared_from_this());
    auto leave = [self] { self->FinalEliminate(); };
    // Without the clip there is no end callback to wait for, so the pizza leaves at once;
    // otherwise it would stay in Destroying, unfinished.
    if (!GetAnimClip("collect")) {
        leave();
        return;
    }
    PlayAnim("collect", std::move(leave), 1.f, false);
}

void PizzaBlock::OnReachFinalSquareHandle(Engine::Vector2 direction)
{
    BaseBlock::OnReachFinalSquareHandle(direction);
    // Comes after the base handling, because the square just reached may be a collector.
    TryCollectBlock();
}

std::shared_ptr<BaseSwitchAction> PizzaBlock::CreateSwitchAction(const std::shared_ptr<BaseProp>& other)
{
    if (IsRainbow(other))
        return std::make_shared<SwitchableBlockToRainbowSwitchAction>();
    return BaseBlock::CreateSwitchAction(other);
}

void PizzaBlock::Switch(const std::shared_ptr<BaseProp>& other)
{
    if (!IsRainbow(other) || !other->square()) {
        BaseBlock::Switch(other);
        return;
    }
    SwitchManager::Instance().PlaySwitchToSE();
    // No end callback is passed, so unlike the cookie's swap this one does not try a collection
    // when it ends.
    SwitchThereAndBack(CreateSwitchAction(other), *other->square());
}

} // namespace MatchCore
