#include "engine/bus/MessageBus.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/TypeName.hpp"

#include <algorithm>
#include <cstdlib>
#include <exception>

namespace Engine {

MessageBus& MessageBus::Instance()
{
    return Service<MessageBus>();
}

MessageBus::ListenerId MessageBus::AddListener(std::string_view name, Handler handler)
{
    auto it = channels_.find(name);
    if (it == channels_.end())
        it = channels_.emplace(std::string(name), Channel {}).first;
    ListenerId id = nextId_++;
    it->second.listeners.push_back(std::make_unique<Listener>(Listener { id, std::move(handler) }));
    return id;
}

bool MessageBus::RemoveListener(std::string_view name, ListenerId id)
{
    Channel* channel = Find(name);
    if (!channel)
        return false;
    auto& list = channel->listeners;
    auto it
        = std::find_if(list.begin(), list.end(), [id](const auto& l) { return l->id == id && !l->removed; });
    if (it == list.end())
        return false;
    if (channel->sending > 0) {
        // The running send may still hold this entry: mark it and sweep when the send ends.
        (*it)->removed = true;
        channel->dirty = true;
    } else {
        list.erase(it);
    }
    return true;
}

void MessageBus::Broadcast(std::string_view name)
{
    Send(name, std::any {});
}

void MessageBus::Broadcast(std::string_view name, std::any payload)
{
    Send(name, payload);
}

void MessageBus::Send(std::string_view name, const std::any& payload)
{
    // Channels are never erased, and unordered_map keeps element addresses, so `channel` stays
    // valid whatever the handlers add.
    Channel* channel = Find(name);
    if (!channel)
        return;
    ++channel->sending;
    // Listeners added by the handlers go to the end, past `count`.
    const std::size_t count = channel->listeners.size();
    for (std::size_t i = 0; i < count; ++i) {
        Listener* listener = channel->listeners[i].get();
        if (listener->removed)
            continue;
        try {
            listener->handler(payload);
        } catch (const std::exception& e) {
            Debug::LogError("MessageBus: a listener of \"" + std::string(name) + "\" threw: " + e.what());
        } catch (...) {
            Debug::LogError(
                "MessageBus: a listener of \"" + std::string(name) + "\" threw a non-standard exception");
        }
    }
    if (--channel->sending == 0 && channel->dirty) {
        std::erase_if(channel->listeners, [](const auto& l) { return l->removed; });
        channel->dirty = false;
    }
}

MessageBus::Channel* MessageBus::Find(std::string_view name)
{
    auto it = channels_.find(name);
    return it == channels_.end() ? nullptr : &it->second;
}

void MessageBus::LogWrongPayload(
    const std::string& name, const std::type_info& expected, const std::any& payload)
{
    std::string actual = payload.has_value() ? TypeName(payload.type()) : std::string("no payload");
    Debug::LogError("MessageBus: message \"" + name + "\" carries " + actual + ", the listener expects "
        + TypeName(expected) + "; listener skipped");
}

} // namespace Engine
