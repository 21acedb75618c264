#pragma once

#include "board/data/ItemEffectType.hpp"
#include "board/entity/IFieldListener.hpp"

#include <memory>

namespace MatchCore {

class Field;
class Square;

// One booster use, made per use by CoreTool::GetItem and driven by the level controller: a
// pre-level booster is applied to the board, an in-level one waits armed for the touch that
// aims it. The kinds live with the pieces. Owned by shared pointer (the listener list holds a
// running one). Main thread only.
class BaseItem : public IFieldListener, public std::enable_shared_from_this<BaseItem> {
public:
    // False while the booster's animation plays.
    bool CheckMotionless() override { return _isMotionless; }
    virtual ItemEffectType ItemType() const = 0;
    // Applies the booster to the whole board (pre-level boosters), to one touched square, or to
    // a touched square and its neighbour (IsSingleExecute false). The base does nothing.
    virtual void Execute(Field&) { }
    virtual void Execute(Square&) { }
    virtual void Execute(Square&, Square&) { }
    // Pays for the use once its effect has started: nothing for a free use (-1); else a running
    // buff of this kind is used up; else one item of the stock is spent (SendUseItemMessage) and
    // UseItem is sent with the item id.
    virtual void Finish();
    // The animation plays: the booster holds the board as a field listener until ActionFinish.
    virtual void ActionStart();
    virtual void ActionFinish();

    // Unlocks the booster bar, unless the booster guide runs.
    void Cancel();
    // A buff of this booster's kind is running.
    bool HasBuff() const;

    // True: aimed with one square; false: with a pair of neighbouring squares.
    bool IsSingleExecute() const { return _isSingleExecute; }
    // The stock item that pays for this use; -1 is a free use.
    int ItemID() const { return _itemID; }
    void SetItemID(int itemID) { _itemID = itemID; }

protected:
    bool _isSingleExecute = true;
    int _itemID = -1;
    bool _isMotionless = true;

private:
    bool listening_ = false;
};

} // namespace MatchCore
