#pragma once

#include <functional>
#include <vector>

namespace Engine::UI {

// A list of listeners invoked in order of addition. Invoke walks a snapshot: a listener added
// during Invoke first runs on the next Invoke; one removed during Invoke does not run again,
// not even later in the same pass. Main thread only.
template <class... Args> class UIEvent final {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;

    // An empty function is ignored (returns 0).
    ListenerId AddListener(Listener listener)
    {
        if (!listener)
            return 0;
        listeners_.push_back({ nextId_, std::move(listener) });
        return nextId_++;
    }
    // Removing an unknown id does nothing.
    void RemoveListener(ListenerId id)
    {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args)
    {
        std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot)
            if (Has(e.id))
                e.listener(args...);
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    bool Has(ListenerId id) const
    {
        for (const Entry& e : listeners_)
            if (e.id == id)
                return true;
        return false;
    }

    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
};

} // namespace Engine::UI
