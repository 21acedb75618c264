#include "engine/net/HttpClient.hpp"

#include "engine/core/Runtime.hpp"

#include <cassert>
#include <cmath>
#include <curl/curl.h>
#include <mutex>

namespace Engine {
namespace {
std::once_flag curlInitialised;

CURLM* Multi(void* multi)
{
    return static_cast<CURLM*>(multi);
}

} // namespace

struct HttpClient::Transfer {
    RequestId id = 0;
    Callback callback;
    HttpRequest request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string received;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // Takes the next part of the body; past the request's bound, aborts the transfer.
    static size_t AppendBody(char* data, size_t size, size_t count, void* target)
    {
        auto& self = *static_cast<Transfer*>(target);
        const size_t n = size * count;
        if (self.request.maxBodyBytes > 0 && self.received.size() + n > self.request.maxBodyBytes) {
            self.tooLarge = true;
            return 0; // libcurl ends the transfer with a write error
        }
        self.received.append(data, n);
        return n;
    }

    ~Transfer()
    {
        if (easy)
            curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    CURLcode Configure()
    {
        CURLcode rc = CURLE_OK;
        auto set = [&](CURLoption option, auto value) {
            if (rc == CURLE_OK)
                rc = curl_easy_setopt(easy, option, value);
        };
        set(CURLOPT_ERRORBUFFER, errorText);
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_URL, request.url.c_str());
        // Only the web: an address from a server must not reach local files or other services.
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_WRITEFUNCTION, &AppendBody);
        set(CURLOPT_WRITEDATA, this);
        if (request.maxBodyBytes > 0) // refused at once when the reply announces its length
            set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
        if (request.timeoutSeconds > 0.0)
            set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(request.timeoutSeconds * 1000.0)));
        if (request.method == HttpMethod::Post) {
            set(CURLOPT_POST, 1L);
            set(CURLOPT_POSTFIELDS, request.body.data());
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        }
        for (const auto& [name, value] : request.headers) {
            curl_slist* more = curl_slist_append(headers, (name + ": " + value).c_str());
            if (!more)
                return CURLE_OUT_OF_MEMORY;
            headers = more;
        }
        set(CURLOPT_HTTPHEADER, headers);
        return rc;
    }

    HttpResponse Outcome(CURLcode result) const
    {
        HttpResponse response;
        if (result != CURLE_OK) {
            response.error = errorText[0] ? errorText : curl_easy_strerror(result);
            if (tooLarge || result == CURLE_FILESIZE_EXCEEDED)
                response.error = "the reply is larger than " + std::to_string(request.maxBodyBytes)
                    + " bytes; transfer aborted";
            response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
            response.connectionFailed = result == CURLE_COULDNT_CONNECT
                || result == CURLE_COULDNT_RESOLVE_HOST || result == CURLE_COULDNT_RESOLVE_PROXY;
            return response;
        }
        response.complete = true;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        response.body = received;
        if (response.status >= 400)
            response.error = "HTTP " + std::to_string(response.status);
        return response;
    }
};

HttpClient::HttpClient(Runtime& runtime)
    : hooks_(runtime.Get<FrameHooks>())
{
    std::call_once(curlInitialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    assert(multi_ && "curl_multi_init failed");
    updateHook_ = hooks_.Add(FramePhase::Update, 0, [this] { Poll(); });
}

HttpClient::~HttpClient()
{
    hooks_.Remove(updateHook_);
    for (auto& [id, transfer] : active_)
        curl_multi_remove_handle(Multi(multi_), transfer->easy);
    active_.clear();
    curl_multi_cleanup(Multi(multi_));
}

HttpClient& HttpClient::Instance()
{
    return Service<HttpClient>();
}

HttpClient::RequestId HttpClient::Send(HttpRequest request, Callback onDone)
{
    auto transfer = std::make_unique<Transfer>();
    transfer->id = nextId_++;
    transfer->callback = std::move(onDone);
    transfer->request = std::move(request);
    RequestId id = transfer->id;
    transfer->easy = curl_easy_init();
    CURLcode rc = transfer->easy ? transfer->Configure() : CURLE_FAILED_INIT;
    if (rc == CURLE_OK && curl_multi_add_handle(Multi(multi_), transfer->easy) != CURLM_OK)
        rc = CURLE_FAILED_INIT;
    if (rc != CURLE_OK) {
        finished_.push_back({ id, std::move(transfer->callback), transfer->Outcome(rc) });
        return id;
    }
    active_.emplace(id, std::move(transfer));
    return id;
}

std::optional<HttpClient::Progress> HttpClient::TransferProgress(RequestId id) const
{
    auto it = active_.find(id);
    if (it == active_.end())
        return std::nullopt;
    Progress progress;
    progress.received = it->second->received.size();
    curl_off_t expected = -1;
    if (curl_easy_getinfo(it->second->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected) == CURLE_OK
        && expected >= 0)
        progress.expected = static_cast<std::size_t>(expected);
    return progress;
}

bool HttpClient::Cancel(RequestId id)
{
    if (auto it = active_.find(id); it != active_.end()) {
        curl_multi_remove_handle(Multi(multi_), it->second->easy);
        active_.erase(it);
        return true;
    }
    return std::erase_if(finished_, [id](const Finished& f) { return f.id == id; }) != 0;
}

void HttpClient::Finish(Transfer& transfer, HttpResponse response)
{
    curl_multi_remove_handle(Multi(multi_), transfer.easy);
    auto it = active_.find(transfer.id);
    finished_.push_back({ transfer.id, std::move(transfer.callback), std::move(response) });
    active_.erase(it);
}

void HttpClient::Poll()
{
    if (polling_)
        return;
    polling_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset { polling_ };

    if (!active_.empty()) {
        int running = 0;
        curl_multi_perform(Multi(multi_), &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            CURLcode result = message->data.result; // `message` dies with the handle's removal
            Finish(*transfer, transfer->Outcome(result));
        }
    }
    // A callback may send, cancel (also a later entry of this queue) or throw; each entry is
    // taken off the queue before its callback runs.
    while (!finished_.empty()) {
        Finished done = std::move(finished_.front());
        finished_.pop_front();
        if (done.callback)
            done.callback(done.response);
    }
}

void HttpClient::WaitForActivity(int maxMilliseconds)
{
    if (active_.empty() || !finished_.empty())
        return;
    curl_multi_poll(Multi(multi_), nullptr, 0, maxMilliseconds, nullptr);
}

} // namespace Engine
