#pragma once

#include <memory>

namespace MatchCore {

// Owned by a board object that others keep across a board clear (a square, a board): it lives
// exactly as long as its owner, and CheckedRef watches it. Not copyable: a copy of the owner is a
// new object with a new token.
class LifeToken final {
public:
    LifeToken()
        : token_(std::make_shared<char>())
    {
    }
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;

    std::weak_ptr<const void> Watch() const { return token_; }

private:
    std::shared_ptr<const char> token_;
};

// A checked handle to a board object T (Square, Field; T offers `const LifeToken& Life() const`).
// It resolves to the object while the object lives and to nullptr once it was destroyed (its
// board was cleared, the level left) or when the handle is empty, so a holder that outlives the
// board reads nothing instead of freed memory. Main thread only.
template <class T> class CheckedRef final {
public:
    CheckedRef() = default;
    // Implicit, so a T* can be stored where a handle is expected; nullptr gives an empty one.
    CheckedRef(T* target)
        : target_(target)
    {
        if (target)
            alive_ = target->Life().Watch();
    }

    // The object, or nullptr when it is gone.
    T* Get() const { return alive_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // The handle resolves to `target` (a live object); no object is read.
    bool Holds(const T* target) const { return target && target_ == target && !alive_.expired(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> alive_;
};

} // namespace MatchCore
