#pragma once

#include "engine/core/FrameHooks.hpp"
#include "engine/net/HttpRequest.hpp"
#include "engine/net/HttpResponse.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace Engine {

class Runtime;

// The HTTP client, a Runtime service: many transfers at once through libcurl's multi interface,
// driven without blocking from the frame's Update phase. Main thread only.
class HttpClient final {
public:
    using RequestId = std::uint64_t;
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(Runtime& runtime);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    static HttpClient& Instance();

    // Starts the transfer and returns its id (never 0). `onDone` runs exactly once, later, inside
    // Poll on the main thread, unless the request is cancelled first; never inside Send. A request
    // that cannot even start (a bad address, an unsupported scheme) completes with an error.
    RequestId Send(HttpRequest request, Callback onDone);

    // Stops the transfer; its callback will not run. False when the id is not pending (finished,
    // delivered or cancelled already).
    bool Cancel(RequestId id);

    // How far a transfer has come: body bytes received so far and, once the reply has announced
    // it, the whole body's length.
    struct Progress {
        std::size_t received = 0;
        std::optional<std::size_t> expected;
    };
    // The progress of a transfer still running; none when the id is not running.
    std::optional<Progress> TransferProgress(RequestId id) const;

    // Transfers sent and not yet delivered to their callbacks.
    std::size_t PendingCount() const { return active_.size() + finished_.size(); }

    // Advances every transfer and runs the callbacks of those that ended, in the order they ended.
    // Called every frame by the Update hook; a call from inside a callback does nothing.
    void Poll();

    // For tools and tests driving frames by hand: sleeps until a transfer has network activity
    // or a time-out falls due, at most `maxMilliseconds`. Returns at once with nothing pending or
    // a callback waiting. Runs no callbacks.
    void WaitForActivity(int maxMilliseconds);

private:
    struct Transfer;
    struct Finished {
        RequestId id;
        Callback callback;
        HttpResponse response;
    };
    void Finish(Transfer& transfer, HttpResponse response);

    FrameHooks& hooks_;
    FrameHooks::HookId updateHook_ = 0;
    void* multi_ = nullptr; // CURLM*, kept out of this header
    std::map<RequestId, std::unique_ptr<Transfer>> active_;
    std::deque<Finished> finished_;
    RequestId nextId_ = 1;
    bool polling_ = false;
};

} // namespace Engine
