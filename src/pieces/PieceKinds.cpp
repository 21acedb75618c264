#include "pieces/PieceKinds.hpp"

#include "board/combine/CombineRules.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/pool/EntityKindRegistry.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "pieces/boosters/BoosterKinds.hpp"
#include "pieces/combine/BaseFairyCombineAction.hpp"
#include "pieces/combine/BaseFairyEliminateAction.hpp"
#include "pieces/combine/PropCombineChecker.hpp"
#include "pieces/effects/AirPlaneChildProp.hpp"
#include "pieces/effects/AirPlaneRange.hpp"
#include "pieces/effects/AirPlane_AirPlaneAction.hpp"
#include "pieces/effects/AirplaneChildPropMrotate.hpp"
#include "pieces/effects/BasePropAction.hpp"
#include "pieces/fairy/BlueFairy.hpp"
#include "pieces/fairy/BreadFairy.hpp"
#include "pieces/fairy/GreenFairy.hpp"
#include "pieces/fairy/PurpleFairy.hpp"
#include "pieces/fairy/RedFairy.hpp"
#include "pieces/fairy/YellowFairy.hpp"
#include "pieces/prop/AirPlaneProp.hpp"
#include "pieces/prop/BombProp.hpp"
#include "pieces/prop/HorStripProp.hpp"
#include "pieces/prop/RainbowProp.hpp"
#include "pieces/prop/VerStripProp.hpp"

namespace MatchCore {

void RegisterPieceKinds()
{
    EntityKindRegistry& kinds = EntityKindRegistry::Instance();
    kinds.Register<RedFairy>("MatchCore.RedFairy");
    kinds.Register<BlueFairy>("MatchCore.BlueFairy");
    kinds.Register<YellowFairy>("MatchCore.YellowFairy");
    kinds.Register<PurpleFairy>("MatchCore.PurpleFairy");
    kinds.Register<GreenFairy>("MatchCore.GreenFairy");
    kinds.Register<BreadFairy>("MatchCore.BreadFairy");
    kinds.Register<BombProp>("MatchCore.BombProp");
    kinds.Register<HorStripProp>("MatchCore.HorStripProp");
    kinds.Register<VerStripProp>("MatchCore.VerStripProp");
    kinds.Register<AirPlaneProp>("MatchCore.AirPlaneProp");
    kinds.Register<RainbowProp>("MatchCore.RainbowProp");
    CombineRules::Instance().Register([] { return std::make_unique<PropCombineChecker>(); },
        [] { return std::make_shared<BaseFairyEliminateAction>(); },
        [] { return std::make_shared<BaseFairyCombineAction>(); });
    BaseProp::SetPropEffectFactory([](PropType kind) -> std::shared_ptr<IPropAction> {
        return BasePropAction::GenPropEffectByPropType(kind);
    });
    RegisterBoosterKinds();
    Engine::ComponentFactory& components = Engine::ComponentFactory::Instance();
    if (!components.Has("AirPlaneChildProp")) {
        AirPlaneChildProp::RegisterTemplateType(components);
        AirplaneChildPropMrotate::RegisterTemplateType(components);
        AirplaneChild3AnimationEvent::RegisterTemplateType(components);
        BoardContext::Instance().AddLevelClearedHandler([] { AirPlaneRange::ClearTargets(); });
    }
}

} // namespace MatchCore
