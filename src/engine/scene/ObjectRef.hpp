#pragma once

#include <cstdint>

namespace Engine {

class GameObject;

// A checked handle to a scene object: an id and a generation. It resolves to the object while
// the object lives and to nullptr once the end-of-frame flush has destroyed it (or when the
// handle is empty). Code that keeps a scene object across frames keeps one of these, never a
// raw pointer. A handle belongs to the Runtime in which it was made; with no Runtime it is empty.
class ObjectRef final {
public:
    ObjectRef() = default;
    // Implicit, so a GameObject* can be stored where a handle is expected; nullptr gives an empty one.
    ObjectRef(const GameObject* object);

    // The object, or nullptr when it is gone. Main thread only.
    GameObject* Get() const;
    GameObject* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ObjectRef&) const = default;

    std::uint32_t id() const { return id_; }
    std::uint32_t generation() const { return generation_; }

private:
    std::uint32_t id_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace Engine
