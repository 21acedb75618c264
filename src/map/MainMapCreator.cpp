#include "map/MainMapCreator.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/core/Runtime.hpp"
#include "frame/events/Native/GameEvent.hpp"

namespace HotfixModule {

void MainMapCreator::InitForHotfix()
{
    auto& self = Engine::Service<MainMapCreator>();
    if (self.built_)
        return;
    self.built_ = true;
    auto& bus = Engine::MessageBus::Instance();
    bus.Broadcast(Native::GameEvent::SendMapGenProgress, 1.f);
    bus.Broadcast(Native::GameEvent::GenMapFinish);
}

} // namespace HotfixModule
