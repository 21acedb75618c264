/*
 * Keeps one factory function per booster kind and calls it on request, so callers get a BaseItem
 * without knowing its concrete class.
 */
#include "board/level/ItemRegistry.hpp"

#include "board/level/BaseItem.hpp"
#include "engine/core/Runtime.hpp"

#include <utility>

namespace MatchCore {

ItemRegistry& ItemRegistry::Instance()
{
    return Engine::Service<ItemRegistry>();
}

void ItemRegistry::Register(ItemEffectType itemType, Factory factory)
{
    factories_[itemType] = std::move(factory);
}

std::shared_ptr<BaseItem> ItemRegistry::Make(ItemEffectType itemType) const
{
    const auto found = factories_.find(itemType);
    // Calling an empty std::function would throw, so it counts as unregistered.
    return found != factories_.end() && found->second ? found->second() : nullptr;
}

} // namespace MatchCore
