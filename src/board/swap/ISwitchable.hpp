#pragma once

#include <memory>

namespace MatchCore {

class BaseBlock;
class BaseFairy;
class BaseProp;
class BaseSwitchAction;
class Square;

// What an entity that the player can move by a swap offers the swap manager. The moving entity
// is the one on the touched square; it is told what lies on the other square (the partner, or
// the square itself when that has no middle-layer entity), picks the swap action for the pair,
// plays it and, once the animation has ended, exchanges the two entities and ends the swap with
// exactly one of SwitchManager::OnSwitchSuccess or OnSwitchFail (a pair without a swap action
// does nothing at all). Called by SwitchManager::TrySwitch only, main thread.
class ISwitchable {
public:
    virtual ~ISwitchable() = default;

    virtual void Switch(const std::shared_ptr<BaseProp>& other) = 0;
    virtual void Switch(const std::shared_ptr<BaseFairy>& other) = 0;
    virtual void Switch(const std::shared_ptr<BaseBlock>& other) = 0;
    // A move into `other`, which holds no middle-layer entity.
    virtual void Switch(Square& other) = 0;
    // The swap action for that partner, a new object per swap; none when the pair has none.
    virtual std::shared_ptr<BaseSwitchAction> CreateSwitchAction(const std::shared_ptr<BaseProp>& other) = 0;
    virtual std::shared_ptr<BaseSwitchAction> CreateSwitchAction(const std::shared_ptr<BaseFairy>& other) = 0;
    virtual std::shared_ptr<BaseSwitchAction> CreateSwitchAction(const std::shared_ptr<BaseBlock>& other) = 0;
};

} // namespace MatchCore
