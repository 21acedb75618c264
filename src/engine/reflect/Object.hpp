#pragma once

namespace Engine {

// Base of every type the TypeRegistry can make by name; instance operations receive it and the
// registry casts it back to the registered type.
class Object {
public:
    virtual ~Object() = default;
};

} // namespace Engine
