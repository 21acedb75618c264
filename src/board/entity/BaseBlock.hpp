#pragma once

#include "board/data/BlockInfoData.hpp"
#include "board/data/BlockType.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/entity/DestroyResult.hpp"
#include "board/entity/DestroyType.hpp"
#include "board/swap/ISwitchable.hpp"

#include <vector>

namespace MatchCore {

class Field;

// The base of every blocker. A blocker lives in the layer of its square that its kind record's
// Order names, answers the square's capability questions from its record, and takes strikes by
// the record's destroy rules, at most once per elimination id until its list of ids is cleared at
// the end of a turn. The kinds (class "MatchCore." + BlockType name + "Block") add their looks
// and their own reactions.
class BaseBlock : public CoreEntity, public ISwitchable {
public:
    MatchCore::EntityType EntityType() const final { return MatchCore::EntityType::Block; }
    // The blocker's kind.
    virtual MatchCore::BlockType BlockType() const = 0;

    // The kind record, read by LoadData.
    const Data::BlockInfoData& BlockData() const { return BlockData_; }
    // How many floors are left; given at creation (a spawned blocker has 1).
    int Floor() const { return Floor_; }
    // The elimination ids that have hit it since the last end of a turn.
    const std::vector<int>& lastEliminateID() const { return lastEliminateID_; }
    // From the record: the strikes that destroy it, the near strikes that damage it, and what must
    // have been destroyed next door for a near strike to count.
    MatchCore::DestroyType DestroyType() const
    {
        return static_cast<MatchCore::DestroyType>(BlockData_.DestroyType);
    }
    MatchCore::DestroyType NearDestroyType() const
    {
        return static_cast<MatchCore::DestroyType>(BlockData_.NearDestroyType);
    }
    MatchCore::DestroyResult NearDestroyResult() const
    {
        return static_cast<MatchCore::DestroyResult>(BlockData_.NearDestroyResult);
    }

    // --- creation
    // Reads "MatchCoreJsonDatas/Block/" + kind name into BlockData, takes its layer from the
    // record's Order and its goal kind from its kind's name. Kinds with settings of their own read
    // them from `attribute` after calling this. False when the record cannot be read.
    bool LoadData(const Data::EntityAdditionalAttribute& attribute) override;
    // Called by the factory once the object is set: keeps `floor`, initialises the entity, stores
    // it in its layer of `square` at the square's position, gives its renderers the orders from
    // 10 x Order + 10 (remembered), the fall motion when the record lets it fall, counts it on the
    // field and joins the field's reset list, and names its object "{kind}_{id}".
    virtual void Init(int id, int floor, Square* square);
    // Once: the entity release, the goal counted (with DoTargetUseAnim; only while Playing), the
    // object back to its pool and the field's count lowered.
    void Relase() override;

    // --- what the square folds (from the record)
    bool CanMoveIn() const { return BlockData_.CanMoveIn; }
    bool CanMoveOut() const { return BlockData_.CanMoveOut; }
    bool IsFairyVisible() const { return BlockData_.IsFairyVisible; }
    bool CanRegenEntity() const { return BlockData_.CanRegenEntity; }
    bool CanPushed() const { return BlockData_.CanPushed; }
    bool CanIncludeFairyOrProp() const { return BlockData_.CanIncludeFairyOrProp; }
    bool IsAirplaneTarget() const { return BlockData_.IsAirplaneTarget; }
    virtual bool IsStripObstruct() { return BlockData_.IsStripObstruct; }
    // The topmost blocker above None hides the entities below it.
    MatchCore::MaskLevel MaskLevel() const { return static_cast<MatchCore::MaskLevel>(BlockData_.MaskLevel); }
    // The record's switch and the entity's own state rule.
    bool CanDestroy() override;
    bool CanFall() override;
    // Whether a strike stops here, sparing the layers below.
    virtual bool IsBreaker() { return BlockData_.IsBreaker; }

    // --- strikes
    // False when the request's id has hit this blocker already; otherwise remembers it, true.
    bool CheckEliminateID(const EliminateInfo& info);
    // Sets the result's IsBreaker from IsBreaker; then, when it can be destroyed, its DestroyType
    // holds the request's kind and the id is new, marks the result DestroyBlock, runs Eliminate
    // and PostEliminate, sends its score and returns true. Otherwise false, nothing else changed.
    bool TryEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    // The near strike, with `result` the struck neighbour's: sets IsBreaker as above; then, when
    // it can be destroyed, its NearDestroyType holds the request's kind, the neighbour's result
    // holds something of NearDestroyResult and the id is new, runs Eliminate and PostEliminate,
    // sends its score and returns true.
    bool TryNearEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    // False when already Destroying or when its DestroyType lacks Absolute; otherwise Destroying,
    // the result's IsBreaker cleared, score sent, marked not finished, true. The kinds remove
    // themselves.
    bool TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    // When CanCollect, CollectBlock and true; otherwise false and nothing changes.
    bool TryCollectBlock();
    // The record allows collecting and the blocker may be destroyed.
    virtual bool CanCollect();
    virtual void CollectBlock();
    // A taken hit: ShowDestroyEffect while Floor still counts the lost layer, then one layer less;
    // at the last layer Destroying and Floor 0.
    void Eliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    // FinalEliminate.
    void PostEliminate() override;
    // At Floor 0 the blocker leaves its layer and is released.
    void FinalEliminate() override;
    // The kind's effect and sound for one lost layer; none by default.
    virtual void ShowDestroyEffect() { }
    // One layer less, without effects.
    void ReduceFloor();
    // The piece on the blocker's square starts unchaining.
    void UnchainEntity();
    // Releases the blocker and empties its layer in each square of AreaList that still holds it.
    void ClearAreaEntity();
    // True, remembering the board frame, when more than EliminateInterval frames passed since the
    // last frame it remembered.
    bool CheckEliminateInterval();
    static constexpr int EliminateInterval = 10;
    // The squares a blocker spanning several squares covers; empty for the others.
    std::vector<Square*> AreaList;

    // --- turns
    // At the end of a turn, when the board has come to rest: clears the id list; false. A kind that
    // acts at the end of a turn does so here and returns true.
    virtual bool OnFallEndEvent();
    // Once after the board is built.
    virtual void UpdateNeighbors();
    // For blockers that asked the board for it, at the end of the build and at each fall end.
    virtual void ResetFlag();
    // True when Idle.
    bool CheckMotionless() override;

    // --- swaps of a blocker the player moves (cookie, pizza)
    // The record lets it fall, and the entity's own rule.
    bool CanSwitch() override;
    // With a piece: both trade places and are exchanged; when the swap counts the piece is
    // checked for a match (not as a player's move), the blocker offered collection and success
    // reported; otherwise "MoveLock", back, exchanged back and failure.
    void Switch(const std::shared_ptr<BaseFairy>& other) override;
    // With a power-up: "item_move", both trade places, the blocker is offered collection, the
    // power-up's new square is struck with a plain Normal strike, success.
    void Switch(const std::shared_ptr<BaseProp>& other) override;
    // With another blocker: there and back, failure.
    void Switch(const std::shared_ptr<BaseBlock>& other) override;
    // Into an empty square: collected there when it can be, success; else back, failure.
    void Switch(Square& other) override;
    std::shared_ptr<BaseSwitchAction> CreateSwitchAction(const std::shared_ptr<BaseFairy>& other) override;
    std::shared_ptr<BaseSwitchAction> CreateSwitchAction(const std::shared_ptr<BaseProp>& other) override;
    std::shared_ptr<BaseSwitchAction> CreateSwitchAction(const std::shared_ptr<BaseBlock>& other) override;
    // A "triggered" clip when its animation is idle.
    void PlaySwitchForbiddenAnim(Direction direction, bool isTouchedEntity) override;

protected:
    // Plays `action` to `to` and back again, then reports failure.
    void SwitchThereAndBack(
        const std::shared_ptr<BaseSwitchAction>& action, Square& to, std::function<void()> whileThere = {});

    void SetFloor(int floor) { Floor_ = floor; }

private:
    Data::BlockInfoData BlockData_;
    int Floor_ = 0;
    int _lastEliminateFrame = -EliminateInterval - 1;
    bool released_ = false;
    CheckedRef<Field> countedField_;
    std::vector<int> lastEliminateID_;
};

} // namespace MatchCore
