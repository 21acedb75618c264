#pragma once

#include "board/data/ItemEffectType.hpp"

#include <functional>
#include <map>
#include <memory>

namespace MatchCore {

class BaseItem;

// The booster kinds, by ItemEffectType, that the pieces library registers at start-up and
// CoreTool::GetItem makes. A service of the current Runtime; main thread only.
class ItemRegistry final {
public:
    using Factory = std::function<std::shared_ptr<BaseItem>()>;

    static ItemRegistry& Instance();

    // Keeps `factory` for `itemType`, replacing an earlier one.
    void Register(ItemEffectType itemType, Factory factory);
    // A new booster of `itemType`; null when no kind is registered for it.
    std::shared_ptr<BaseItem> Make(ItemEffectType itemType) const;

private:
    std::map<ItemEffectType, Factory> factories_;
};

} // namespace MatchCore
