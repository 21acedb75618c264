#pragma once

#include "engine/core/Runtime.hpp"
#include "frame/runtime/LogManager.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

// The place where a later subsystem registers its implementation of an interface the frame calls
// (the level flow, the backend, analytics). One per interface and Runtime; the frame asks for it
// at each call, so an implementation registered at start-up is seen at once. Main thread only.
template <class I> class ServiceSlot final {
public:
    // Installs `impl`, replacing an earlier one; the slot shares ownership until the Runtime ends.
    static void Register(std::shared_ptr<I> impl) { Engine::Service<ServiceSlot>().impl_ = std::move(impl); }

    // The registered implementation, or nullptr.
    static I* Get() { return Engine::Service<ServiceSlot>().impl_.get(); }

    // The same; when none is registered it logs "<what> is not there yet", so a build without the
    // subsystem says what it skipped.
    static I* Get(std::string_view what)
    {
        I* impl = Get();
        if (!impl)
            LogManager::Log(std::string(what) + " is not there yet");
        return impl;
    }

private:
    std::shared_ptr<I> impl_;
};
