#include "pieces/boosters/BoosterKinds.hpp"

#include "board/level/ItemRegistry.hpp"
#include "pieces/boosters/AreaExplodeItem.hpp"
#include "pieces/boosters/FreeMoveItem.hpp"
#include "pieces/boosters/MultiplePropItem.hpp"
#include "pieces/boosters/RegenFieldItem.hpp"
#include "pieces/boosters/SingleExplodeItem.hpp"

#include <memory>

namespace MatchCore {
namespace {

template <class Item> void Register(ItemRegistry& registry, ItemEffectType type)
{
    registry.Register(type, [] { return std::make_shared<Item>(); });
}

} // namespace

void RegisterBoosterKinds()
{
    ItemRegistry& registry = ItemRegistry::Instance();
    Register<MultipleBombItem>(registry, ItemEffectType::MultipleBomb);
    Register<MultipleStripItem>(registry, ItemEffectType::MultipleStrip);
    Register<MultipleAirPlaneItem>(registry, ItemEffectType::MultipleAirPlane);
    Register<MultipleRainbowItem>(registry, ItemEffectType::MultipleRainbow);
    Register<FreeMoveItem>(registry, ItemEffectType::FreeMove);
    Register<SingleExplodeItem>(registry, ItemEffectType::SingleExplode);
    Register<AreaExplodeItem>(registry, ItemEffectType::AreaExplode);
    Register<RegenFieldItem>(registry, ItemEffectType::RegenField);
}

} // namespace MatchCore
