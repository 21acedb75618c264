#include "board/pool/EntityKindRegistry.hpp"

#include "board/entity/CoreEntity.hpp"
#include "engine/core/Runtime.hpp"
#include "frame/runtime/LogManager.hpp"

namespace MatchCore {

EntityKindRegistry& EntityKindRegistry::Instance()
{
    return Engine::Service<EntityKindRegistry>();
}

bool EntityKindRegistry::Register(std::string className, Factory factory)
{
    if (!factory) {
        LogManager::LogError("EntityKindRegistry: no factory given for " + className);
        return false;
    }
    if (Has(className)) {
        LogManager::LogError("EntityKindRegistry: " + className + " is registered already");
        return false;
    }
    factories_.emplace(std::move(className), std::move(factory));
    return true;
}

std::shared_ptr<CoreEntity> EntityKindRegistry::Create(std::string_view className) const
{
    auto it = factories_.find(className);
    if (it == factories_.end()) {
        LogManager::LogError(
            "EntityKindRegistry: no entity kind class named \"" + std::string(className) + "\"");
        return nullptr;
    }
    return it->second();
}

} // namespace MatchCore
