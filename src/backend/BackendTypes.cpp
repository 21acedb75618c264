#include "backend/BackendTypes.hpp"

#include "backend/BackendServices.hpp"
#include "backend/FinishLevelEvent.hpp"
#include "backend/GetActivityDataEvent.hpp"
#include "backend/GetUserAdsInfoEvent.hpp"
#include "backend/GetUserBaseInfoEvent.hpp"
#include "backend/GetUserBuffInfoEvent.hpp"
#include "backend/GetUserGuideInfoEvent.hpp"
#include "backend/GetUserItemInfoEvent.hpp"
#include "backend/GetUserLevelInfoEvent.hpp"
#include "backend/GetUserRewardsInfoEvent.hpp"
#include "backend/StartLevelEvent.hpp"
#include "backend/StopBuffEvent.hpp"
#include "engine/reflect/TypeRegistry.hpp"
#include "frame/startup/ServiceSlot.hpp"

namespace {

template <class Event> void RegisterFamily(Engine::TypeRegistry& registry)
{
    registry.RegisterStatic(Event::ClassName, "SendReq", [](Engine::Arguments&) {
        Event::SendReq();
        return std::any();
    });
    registry.RegisterStatic(Event::ClassName, "GetDefaultAck", [](Engine::Arguments&) {
        Event::GetDefaultAck();
        return std::any();
    });
}

} // namespace

void BackendTypes::Register()
{
    ServiceSlot<IBackendServices>::Register(std::make_shared<BackendServices>());
    auto& registry = Engine::TypeRegistry::Instance();
    RegisterFamily<GetActivityDataEvent>(registry);
    RegisterFamily<GetUserAdsInfoEvent>(registry);
    RegisterFamily<GetUserBaseInfoEvent>(registry);
    RegisterFamily<GetUserBuffInfoEvent>(registry);
    RegisterFamily<GetUserGuideInfoEvent>(registry);
    RegisterFamily<GetUserItemInfoEvent>(registry);
    RegisterFamily<GetUserLevelInfoEvent>(registry);
    RegisterFamily<GetUserRewardsInfoEvent>(registry);

    // The bridge's entries of the level flow and the buffs.
    registry.RegisterStatic(StartLevelEvent::ClassName, "SendEvent", [](Engine::Arguments& p) {
        StartLevelEvent::SendEvent(Engine::Arg<int>(p, 0));
        return std::any();
    });
    registry.RegisterStatic(FinishLevelEvent::ClassName, "SendEvent", [](Engine::Arguments& p) {
        FinishLevelEvent::SendEvent(Engine::Arg<int>(p, 0), Engine::Arg<int>(p, 1), Engine::Arg<int>(p, 2),
            Engine::Arg<bool>(p, 3), Engine::Arg<int>(p, 4));
        return std::any();
    });
    registry.RegisterStatic(StopBuffEvent::ClassName, "SendEvent", [](Engine::Arguments& p) {
        StopBuffEvent::SendEvent(Engine::Arg<int>(p, 0));
        return std::any();
    });
}
