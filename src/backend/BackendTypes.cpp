#include "backend/BackendTypes.hpp"

#include "backend/BackendServices.hpp"
#include "backend/GetActivityDataEvent.hpp"
#include "backend/GetUserAdsInfoEvent.hpp"
#include "backend/GetUserBaseInfoEvent.hpp"
#include "backend/GetUserBuffInfoEvent.hpp"
#include "backend/GetUserGuideInfoEvent.hpp"
#include "backend/GetUserItemInfoEvent.hpp"
#include "backend/GetUserLevelInfoEvent.hpp"
#include "backend/GetUserRewardsInfoEvent.hpp"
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
}
