#pragma once

#include "engine/core/Runtime.hpp"
#include "frame/runtime/IRecyclableObject.hpp"

#include <memory>
#include <type_traits>
#include <vector>

// A pool of idle objects of one type, shared by the whole run (its state lives in the current
// Runtime). The pool owns idle objects; a handed-out object belongs to the caller until Recycle.
template <class T> class ClassObjectPool final {
    static_assert(std::is_base_of_v<IRecyclableObject, T>, "pooled types implement IRecyclableObject");

public:
    ClassObjectPool() = default;

    // An idle object, or a new T() when none is idle; Reset() has been called on it.
    static std::unique_ptr<T> GetObj()
    {
        auto& self = State();
        std::unique_ptr<T> obj;
        if (!self.pool_.empty()) {
            obj = std::move(self.pool_.back());
            self.pool_.pop_back();
        } else {
            obj = std::make_unique<T>();
            ++self.totalCreated_;
        }
        obj->Reset();
        return obj;
    }

    // Calls Cleanup(), then keeps the object while fewer than maxCount are idle; otherwise the
    // object is destroyed.
    static void Recycle(std::unique_ptr<T> obj)
    {
        if (!obj)
            return;
        obj->Cleanup();
        auto& self = State();
        if (static_cast<int>(self.pool_.size()) < self.maxCount_)
            self.pool_.push_back(std::move(obj));
    }

    // The most idle objects kept (50 unless set).
    static int maxCount() { return State().maxCount_; }
    static void maxCount(int value) { State().maxCount_ = value; }

    static int GetSize() { return static_cast<int>(State().pool_.size()); }
    // Objects created since the last Cleanup().
    static int GetTotalCreated() { return State().totalCreated_; }
    // Destroys the idle objects and resets the creation count.
    static void Cleanup()
    {
        auto& self = State();
        self.pool_.clear();
        self.totalCreated_ = 0;
    }

private:
    static ClassObjectPool& State() { return Engine::Service<ClassObjectPool>(); }

    int maxCount_ = 50;
    std::vector<std::unique_ptr<T>> pool_;
    int totalCreated_ = 0;
};
