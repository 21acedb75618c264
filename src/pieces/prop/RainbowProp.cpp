#include "pieces/prop/RainbowProp.hpp"

#include "board/entity/BaseBlock.hpp"
#include "board/swap/NormalSwitchAction.hpp"

namespace MatchCore {

void RainbowProp::Switch(const std::shared_ptr<BaseBlock>& other)
{
    if (Square* to = other ? other->square() : nullptr)
        SwitchThereAndBack(CreateSwitchAction(other), *to);
}

std::shared_ptr<BaseSwitchAction> RainbowProp::CreateSwitchAction(const std::shared_ptr<BaseBlock>&)
{
    return std::make_shared<RainbowToSwitchableBlockAction>();
}

} // namespace MatchCore
