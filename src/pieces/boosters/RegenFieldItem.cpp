#include "pieces/boosters/RegenFieldItem.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/level/CoreManager.hpp"
#include "frame/audio/AudioManager.hpp"
#include "pieces/effects/EffectLooks.hpp"

namespace MatchCore {
namespace {

constexpr int kSoapEffectOrder = 600;

} // namespace

RegenFieldItem::RegenFieldItem()
    : _animData(BoardContext::Instance().GameAnimationData().regenFieldItemData)
{
}

void RegenFieldItem::Execute(Square&)
{
    const auto self = std::static_pointer_cast<RegenFieldItem>(shared_from_this());
    CoreManager& core = CoreManager::Instance();
    ActionStart();
    core.ChangeGameState(GameState::RegenField);
    const Field* field = core.CurrentField();
    const Engine::Vector2 at = field ? field->GetPosition() : Engine::Vector2 {};
    BaseEffect* soap = ShowEffectAt(
        "daoju_feizao", MatchGlobalData::LAYERMASK_ITEM, kSoapEffectOrder, { at.x, at.y, 0.f });
    AudioManager::Instance().PlayOneShot("BubblesAppear");
    AudioManager::Instance().PlayOneShot("Reshuffle");
    DelayToDo(_animData.regenFieldDelay, [self, soap] {
        if (Field* current = CoreManager::Instance().CurrentField())
            current->RealignItems();
        self->DelayToDo(self->_animData.finishDelay, [self, soap] {
            if (soap)
                EffectManager::Instance().HideEffect(soap, 0.f);
            CoreManager::Instance().ChangeGameState(GameState::Playing);
            self->ActionFinish();
        });
    });
    Finish();
}

} // namespace MatchCore
