#pragma once

#include "board/data/ItemEffectType.hpp"
#include "board/entity/IFieldListener.hpp"

namespace MatchCore {

class Field;
class Square;

// One booster use, made per use by CoreTool::GetItem and driven by the level controller: a
// pre-level booster is applied to the board, an in-level one waits armed for the touch that
// aims it. The kinds live with the pieces. Main thread only.
class BaseItem : public IFieldListener {
public:
    // False while the booster's animation plays.
    bool CheckMotionless() override { return _isMotionless; }
    virtual ItemEffectType ItemType() const = 0;
    // Applies the booster to the whole board (pre-level boosters), to one touched square, or to
    // a touched square and its neighbour (IsSingleExecute false). The base does nothing.
    virtual void Execute(Field&) { }
    virtual void Execute(Square&) { }
    virtual void Execute(Square&, Square&) { }

    // True: aimed with one square; false: with a pair of neighbouring squares.
    bool IsSingleExecute() const { return _isSingleExecute; }
    // The stock item that pays for this use; -1 is a free use.
    int ItemID() const { return _itemID; }
    void SetItemID(int itemID) { _itemID = itemID; }

protected:
    bool _isSingleExecute = true;
    int _itemID = -1;
    bool _isMotionless = true;
};

} // namespace MatchCore
