#pragma once

#include "engine/scene/GameObject.hpp"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Engine {

// A Runtime service: component type name (as templates write it) -> builder. Each subsystem
// registers its component types at start-up.
class ComponentFactory final {
public:
    // Adds the component to `object` and reads its fields from `fields` (the template's component
    // object, "type" included). Called while the object is inactive, so Awake comes after the
    // fields are read. Field faults are logged by the builder (Json::ReadField does) and do not
    // stop the template.
    using Builder = std::function<void(GameObject& object, const nlohmann::json& fields)>;

    // Starts with the engine's own component types registered.
    ComponentFactory();

    static ComponentFactory& Instance();

    // Registers `builder` under `type`. A type registered twice keeps its first builder; the
    // second call logs an error and returns false.
    bool Register(std::string type, Builder builder);
    // Registers T, default-constructed; its fields are read when T is mapped with
    // ENGINE_JSON_RECORD (a FromJsonLenient for T exists), otherwise none are.
    template <class T> bool Register(std::string type);

    bool Has(std::string_view type) const { return builders_.find(type) != builders_.end(); }
    // Runs the builder of `type`; false (nothing added, not logged) when none is registered.
    bool Build(std::string_view type, GameObject& object, const nlohmann::json& fields) const;

private:
    std::map<std::string, Builder, std::less<>> builders_;
};

template <class T> bool ComponentFactory::Register(std::string type)
{
    return Register(std::move(type), [](GameObject& object, const nlohmann::json& fields) {
        T* component = object.AddComponent<T>();
        if constexpr (requires(const nlohmann::json& j, T& t) { FromJsonLenient(j, t); })
            FromJsonLenient(fields, *component);
    });
}

} // namespace Engine
