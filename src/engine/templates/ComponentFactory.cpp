#include "engine/templates/ComponentFactory.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/templates/EngineComponents.hpp"

namespace Engine {

ComponentFactory::ComponentFactory()
{
    RegisterEngineComponents(*this);
}

ComponentFactory& ComponentFactory::Instance()
{
    return Service<ComponentFactory>();
}

bool ComponentFactory::Register(std::string type, Builder builder)
{
    if (Has(type)) {
        Debug::LogError("ComponentFactory: component type \"" + type + "\" is registered already");
        return false;
    }
    builders_.emplace(std::move(type), std::move(builder));
    return true;
}

bool ComponentFactory::Build(std::string_view type, GameObject& object, const nlohmann::json& fields) const
{
    auto it = builders_.find(type);
    if (it == builders_.end())
        return false;
    it->second(object, fields);
    return true;
}

} // namespace Engine
