#include "engine/reflect/TypeRegistry.hpp"

#include "engine/core/Runtime.hpp"

#include <cassert>

namespace Engine {

TypeRegistry& TypeRegistry::Instance()
{
    return Service<TypeRegistry>();
}

void TypeRegistry::RegisterType(const std::string& type, Factory factory)
{
    [[maybe_unused]] bool added = factories_.emplace(type, std::move(factory)).second;
    assert(added && "type registered twice");
}

void TypeRegistry::RegisterStatic(const std::string& type, const std::string& operation, StaticOperation op)
{
    [[maybe_unused]] bool added = statics_.emplace(Key { type, operation }, std::move(op)).second;
    assert(added && "static operation registered twice");
}

void TypeRegistry::RegisterInstance(
    const std::string& type, const std::string& operation, InstanceOperation op)
{
    [[maybe_unused]] bool added = instances_.emplace(Key { type, operation }, std::move(op)).second;
    assert(added && "instance operation registered twice");
}

bool TypeRegistry::HasType(const std::string& type) const
{
    auto hasOperation = [&](const auto& table) {
        auto it = table.lower_bound(Key { type, std::string() });
        return it != table.end() && it->first.first == type;
    };
    return factories_.count(type) != 0 || hasOperation(statics_) || hasOperation(instances_);
}

bool TypeRegistry::HasStatic(const std::string& type, const std::string& operation) const
{
    return statics_.count(Key { type, operation }) != 0;
}

bool TypeRegistry::HasInstance(const std::string& type, const std::string& operation) const
{
    return instances_.count(Key { type, operation }) != 0;
}

std::shared_ptr<Object> TypeRegistry::Create(const std::string& type) const
{
    auto it = factories_.find(type);
    if (it == factories_.end())
        throw MissingMemberError("type not registered for creation: " + type, type);
    return it->second();
}

std::any TypeRegistry::InvokeStatic(
    const std::string& type, const std::string& operation, Arguments& args) const
{
    auto it = statics_.find(Key { type, operation });
    if (it == statics_.end())
        ThrowMissing(type, operation);
    return it->second(args);
}

std::any TypeRegistry::InvokeInstance(
    const std::string& type, Object& instance, const std::string& operation, Arguments& args) const
{
    auto it = instances_.find(Key { type, operation });
    if (it == instances_.end())
        ThrowMissing(type, operation);
    return it->second(instance, args);
}

void TypeRegistry::ThrowMissing(const std::string& type, const std::string& operation) const
{
    if (!HasType(type))
        throw MissingMemberError("type not registered: " + type, type);
    throw MissingMemberError("operation not registered: " + type + "." + operation, type + "." + operation);
}

} // namespace Engine
