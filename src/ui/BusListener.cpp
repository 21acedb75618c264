#include "ui/BusListener.hpp"

#include <utility>

namespace HotfixModule {

BusListener::~BusListener()
{
    if (entry_)
        entry_->handler = nullptr;
}

void BusListener::Add(std::string message, Handler handler, bool once)
{
    Stop();
    auto entry = std::make_shared<Entry>();
    entry->message = std::move(message);
    entry->once = once;
    entry->handler = std::move(handler);
    entry->id = Engine::MessageBus::Instance().AddListener(entry->message, [entry](const std::any& payload) {
        if (!entry->handler || entry->once)
            Engine::MessageBus::Instance().RemoveListener(entry->message, entry->id);
        Handler run = entry->once ? std::exchange(entry->handler, nullptr) : entry->handler;
        if (run)
            run(payload);
    });
    entry_ = std::move(entry);
}

void BusListener::Stop()
{
    if (!entry_)
        return;
    entry_->handler = nullptr;
    Engine::MessageBus::Instance().RemoveListener(entry_->message, entry_->id);
    entry_.reset();
}

} // namespace HotfixModule
