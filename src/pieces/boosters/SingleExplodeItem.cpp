#include "pieces/boosters/SingleExplodeItem.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BaseBlock.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/level/CoreManager.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/render/CustomPostProMgr.hpp"
#include "pieces/boosters/SquareLocks.hpp"
#include "pieces/effects/EffectLooks.hpp"
#include "pieces/effects/EffectShake.hpp"

#include <vector>

namespace MatchCore {
namespace {

constexpr int kHammerEffectOrder = 600;

} // namespace

SingleExplodeItem::SingleExplodeItem()
    : animationData(BoardContext::Instance().GameAnimationData().singleExplodeItemData)
{
}

bool SingleExplodeItem::CanSmash(const Square& square)
{
    bool holdsAny = false;
    for (int layer = MatchGlobalData::INDEX_BOTTOMMOST; layer <= MatchGlobalData::INDEX_TOPMOST; ++layer) {
        const std::shared_ptr<CoreEntity> entity = square.GetEntityByIndex(layer);
        if (!entity)
            continue;
        holdsAny = true;
        if (layer >= MatchGlobalData::INDEX_MIDDLE && entity->EntityType() == EntityType::Block
            && !entity->CanDestroy())
            return false;
    }
    return holdsAny;
}

void SingleExplodeItem::Execute(Square& square)
{
    if (!CanSmash(square)) {
        Cancel();
        return;
    }
    Square* target = &square;
    std::vector<Square*> pushList;
    for (const Vector2Int offset : pushRange) {
        const Vector2Int at = square.GetFieldPosition() + offset;
        if (Square* neighbour = CoreManager::Instance().GetSquare(at.x, at.y))
            pushList.push_back(neighbour);
    }
    const auto self = std::static_pointer_cast<SingleExplodeItem>(shared_from_this());
    const auto locks = std::make_shared<SquareLocks>();
    ActionStart();
    locks->Lock(target);
    const Engine::Vector3 position = target->GetPosition();
    BaseEffect* hammer
        = ShowEffectAt("daoju_chuizi", MatchGlobalData::LAYERMASK_RT, kHammerEffectOrder, position);
    DelayToDo(animationData.destroyInterval, [self, locks, target, pushList, position, hammer] {
        const SingleExplodeItemData& timing = self->animationData;
        AudioManager::Instance().PlayOneShot("HammerHit");
        ShakeScreen(timing);
        CustomPostProMgr::Instance().SetTakeRT(true);
        ShowDistortionAt("prop_Littlehammer_blast_Distortion", position);
        target->Eliminate(std::make_shared<EliminateInfo>(DestroyType::Explosion, false, true));
        self->DelayToDo(timing.pushNotDestoryedElementDelay, [pushList, position, power = timing.power] {
            for (Square* neighbour : pushList)
                if (neighbour->HasMiddleEntity())
                    neighbour->AirPlaneBoomMove({ position.x, position.y }, power);
        });
        self->DelayToDo(timing.destroyAfterDelay, [self, locks, target, hammer] {
            locks->Release(target);
            self->DelayToDo(self->animationData.finalDelay, [self, hammer] {
                if (hammer)
                    EffectManager::Instance().HideEffect(hammer, 0.f);
                CustomPostProMgr::Instance().SetTakeRT(false);
                self->ActionFinish();
            });
        });
    });
    Finish();
}

} // namespace MatchCore
