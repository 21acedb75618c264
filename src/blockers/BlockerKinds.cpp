#include "blockers/BlockerKinds.hpp"

#include "blockers/BreadMachineBlock.hpp"
#include "blockers/BubbleBlock.hpp"
#include "blockers/BubbleMachineBlock.hpp"
#include "blockers/CarrotBlock.hpp"
#include "blockers/ChainBlock.hpp"
#include "blockers/ChocolateBlock.hpp"
#include "blockers/CottonCandyBlock.hpp"
#include "blockers/CrateBlock.hpp"
#include "blockers/EdgeWall.hpp"
#include "blockers/FireWorkBlock.hpp"
#include "blockers/GrassBlock.hpp"
#include "blockers/IceBlock.hpp"
#include "blockers/JellyBlock.hpp"
#include "blockers/MagicHatBlock.hpp"
#include "blockers/MovableBlocks.hpp"
#include "board/pool/EntityKindRegistry.hpp"
#include "engine/templates/ComponentFactory.hpp"

namespace MatchCore {

void RegisterBlockerKinds()
{
    EntityKindRegistry& kinds = EntityKindRegistry::Instance();
    kinds.Register<BoxBlock>("MatchCore.BoxBlock");
    kinds.Register<StoneBlock>("MatchCore.StoneBlock");
    kinds.Register<IceBlock>("MatchCore.IceBlock");
    kinds.Register<JellyBlock>("MatchCore.JellyBlock");
    kinds.Register<GrassBlock>("MatchCore.GrassBlock");
    kinds.Register<ChainBlock>("MatchCore.ChainBlock");
    kinds.Register<BubbleBlock>("MatchCore.BubbleBlock");
    kinds.Register<ColaBlock>("MatchCore.ColaBlock");
    kinds.Register<BreadMachineBlock>("MatchCore.BreadMachineBlock");
    kinds.Register<CarrotBlock>("MatchCore.CarrotBlock");
    kinds.Register<ChocolateBlock>("MatchCore.ChocolateBlock");
    kinds.Register<ChocolateMachineBlock>("MatchCore.ChocolateMachineBlock");
    kinds.Register<CottonCandyBlock>("MatchCore.CottonCandyBlock");
    kinds.Register<FireWorkBlock>("MatchCore.FireWorkBlock");
    kinds.Register<MagicHatBlock>("MatchCore.MagicHatBlock");
    kinds.Register<BubbleMachineBlock>("MatchCore.BubbleMachineBlock");
    kinds.Register<CookieBlock>("MatchCore.CookieBlock");
    kinds.Register<PizzaBlock>("MatchCore.PizzaBlock");
    kinds.Register<CrossPlankPart>("MatchCore.CrossPlankPart");
    kinds.Register<CrossRopePart>("MatchCore.CrossRopePart");
    MagicHatBlockAnimationEvent::RegisterTemplateType(Engine::ComponentFactory::Instance());
}

} // namespace MatchCore
