#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

// The string-keyed message bus, a Runtime service. Main thread only.
//
// Delivery is synchronous: Broadcast calls the listeners of the name in the order they were added
// and returns when all have run. Changes during a send follow one rule:
// - a listener added while a message is being sent is not called by that send (only by later ones);
// - a listener removed while a message is being sent is not called afterwards in that send.
// A nested Broadcast from inside a handler is an ordinary send with its own list of listeners.
// A handler that throws is logged with the message name; the remaining listeners still run.
class MessageBus final {
public:
    using Handler = std::function<void(const std::any&)>;
    using ListenerId = std::uint64_t; // never 0, never reused within a Runtime

    static MessageBus& Instance();

    // Adds a listener for messages named `name`; it receives the payload as sent (empty when the
    // message carries none). Returns the id to remove it with.
    ListenerId AddListener(std::string_view name, Handler handler);

    // Adds a listener that takes a payload of type T. A message whose payload is not a T is logged
    // as an error with the message name, the expected and the actual type, and this listener is
    // skipped for it (the others still run).
    template <class T, class F> ListenerId AddListener(std::string_view name, F&& fn)
    {
        std::string key(name);
        return AddListener(name, [key, fn = std::forward<F>(fn)](const std::any& payload) {
            if (const T* value = std::any_cast<T>(&payload)) {
                fn(*value);
                return;
            }
            LogWrongPayload(key, typeid(T), payload);
        });
    }

    // Removes the listener `id` of `name`. Returns false (and does nothing) when it is not there.
    bool RemoveListener(std::string_view name, ListenerId id);

    // Sends `name` to its listeners now, without or with a payload.
    void Broadcast(std::string_view name);
    void Broadcast(std::string_view name, std::any payload);

private:
    struct Listener {
        ListenerId id;
        Handler handler;
        bool removed = false;
    };
    // Listeners are held by pointer so a handler that adds listeners cannot move the one that runs.
    struct Channel {
        std::vector<std::unique_ptr<Listener>> listeners;
        int sending = 0;
        bool dirty = false;
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view> {}(s); }
    };

    static void LogWrongPayload(
        const std::string& name, const std::type_info& expected, const std::any& payload);
    void Send(std::string_view name, const std::any& payload);
    Channel* Find(std::string_view name);

    std::unordered_map<std::string, Channel, NameHash, std::equal_to<>> channels_;
    ListenerId nextId_ = 1;
};

} // namespace Engine
