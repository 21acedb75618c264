#pragma once

#include "engine/bus/MessageBus.hpp"

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace HotfixModule {

// A window's listener of one message: Listen hears every arrival, Wait only the next one.
// Listening or waiting again replaces the earlier handler. A listener whose owner has gone does
// nothing and leaves the bus at the next arrival, so the owner may end after the bus. Main
// thread only.
class BusListener final {
public:
    using Handler = std::function<void(const std::any&)>;

    BusListener() = default;
    BusListener(const BusListener&) = delete;
    BusListener& operator=(const BusListener&) = delete;
    ~BusListener();

    void Listen(std::string message, Handler handler) { Add(std::move(message), std::move(handler), false); }
    void Wait(std::string message, Handler handler) { Add(std::move(message), std::move(handler), true); }
    void Stop();

private:
    struct Entry {
        std::string message;
        Engine::MessageBus::ListenerId id = 0;
        bool once = false;
        Handler handler; // empty once stopped or the owner has gone
    };
    void Add(std::string message, Handler handler, bool once);

    std::shared_ptr<Entry> entry_;
};

} // namespace HotfixModule
