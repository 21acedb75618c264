#pragma once

#include "engine/reflect/Arguments.hpp"
#include "engine/reflect/Object.hpp"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace Engine {

// Calls by name, a Runtime service filled at start-up: type name -> factory, and (type,
// operation) -> static or instance operation taking an argument array. Names are exact text,
// namespace included ("HotfixModule.UIManager"); nothing is trimmed or folded. Main thread only.
class TypeRegistry final {
public:
    using Factory = std::function<std::shared_ptr<Object>()>;
    using StaticOperation = std::function<std::any(Arguments&)>;
    using InstanceOperation = std::function<std::any(Object&, Arguments&)>;

    static TypeRegistry& Instance();

    // Registering one name twice is a programmer error (asserted).
    void RegisterType(const std::string& type, Factory factory);
    template <class T> void RegisterType(const std::string& type)
    {
        RegisterType(type, [] { return std::make_shared<T>(); });
    }
    void RegisterStatic(const std::string& type, const std::string& operation, StaticOperation op);
    void RegisterInstance(const std::string& type, const std::string& operation, InstanceOperation op);
    // An instance operation of T; invoking it on an object that is not a T throws ArgumentError.
    template <class T>
    void RegisterInstance(
        const std::string& type, const std::string& operation, std::function<std::any(T&, Arguments&)> op);

    // A type is known once it has a factory or any operation.
    bool HasType(const std::string& type) const;
    bool HasStatic(const std::string& type, const std::string& operation) const;
    bool HasInstance(const std::string& type, const std::string& operation) const;

    // A new object made by the type's factory; the caller shares ownership. Throws
    // MissingMemberError when the type has no factory.
    std::shared_ptr<Object> Create(const std::string& type) const;

    // Runs the operation and returns its result (an empty any for none). Throws
    // MissingMemberError when the type or the operation is not registered; errors the operation
    // itself throws (ArgumentError among them) reach the caller unchanged.
    std::any InvokeStatic(const std::string& type, const std::string& operation, Arguments& args) const;
    std::any InvokeInstance(
        const std::string& type, Object& instance, const std::string& operation, Arguments& args) const;

private:
    using Key = std::pair<std::string, std::string>;
    [[noreturn]] void ThrowMissing(const std::string& type, const std::string& operation) const;

    std::map<std::string, Factory> factories_;
    std::map<Key, StaticOperation> statics_;
    std::map<Key, InstanceOperation> instances_;
};

template <class T>
void TypeRegistry::RegisterInstance(
    const std::string& type, const std::string& operation, std::function<std::any(T&, Arguments&)> op)
{
    RegisterInstance(type, operation, [type, op = std::move(op)](Object& instance, Arguments& args) {
        T* typed = dynamic_cast<T*>(&instance);
        if (!typed)
            throw ArgumentError("instance is not a " + type + " but a " + DescribeType(typeid(instance)));
        return op(*typed, args);
    });
}

} // namespace Engine
