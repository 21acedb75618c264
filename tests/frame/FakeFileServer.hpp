#pragma once

#include "support/EngineFixture.hpp"
#include "support/LoopbackServer.hpp"

#include "engine/net/HttpClient.hpp"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

// A loopback file server for download tests: serves texts by path, can fail a path a number of
// times, and can hold every answer until released. Thread-safe.
class FakeFileServer final {
public:
    FakeFileServer()
        : server_([this](httplib::Server& s) {
            s.Get(
                ".*", [this](const httplib::Request& req, httplib::Response& res) { Answer(req.path, res); });
        })
    {
    }
    ~FakeFileServer()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        Hold(false);
    }

    void Set(const std::string& path, const std::string& body)
    {
        std::lock_guard lock(mutex_);
        files_[path] = body;
    }
    void Remove(const std::string& path)
    {
        std::lock_guard lock(mutex_);
        files_.erase(path);
    }
    // The next `times` requests of `path` answer 500.
    void FailNext(const std::string& path, int times)
    {
        std::lock_guard lock(mutex_);
        failures_[path] = times;
    }
    // While held, requests of the held paths (all paths when empty) wait for their answer.
    void Hold(bool held, std::set<std::string> paths = {})
    {
        {
            std::lock_guard lock(mutex_);
            held_ = held;
            heldPaths_ = std::move(paths);
        }
        released_.notify_all();
    }
    // Requests of `path` send the first half of the body at once and the rest after Release.
    void HoldHalfway(const std::string& path)
    {
        std::lock_guard lock(mutex_);
        halfway_.insert(path);
    }
    void Release(const std::string& path)
    {
        {
            std::lock_guard lock(mutex_);
            halfway_.erase(path);
        }
        released_.notify_all();
    }
    std::vector<std::string> Requests() const
    {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    int Count(const std::string& path) const
    {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count(requests_.begin(), requests_.end(), path));
    }
    std::string Url(const std::string& path) const { return server_.Url(path); }

private:
    void Answer(const std::string& path, httplib::Response& res)
    {
        std::unique_lock lock(mutex_);
        requests_.push_back(path);
        released_.wait(lock, [&] { return !held_ || (!heldPaths_.empty() && !heldPaths_.count(path)); });
        if (auto it = failures_.find(path); it != failures_.end() && it->second > 0) {
            --it->second;
            res.status = 500;
            return;
        }
        auto it = files_.find(path);
        if (it == files_.end()) {
            res.status = 404;
            return;
        }
        if (!halfway_.count(path)) {
            res.set_content(it->second, "application/json");
            return;
        }
        const std::string body = it->second;
        res.set_content_provider(body.size(), "application/octet-stream",
            [this, body, path](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                const std::size_t half = body.size() / 2;
                if (offset < half)
                    return sink.write(body.data() + offset, half - offset);
                std::unique_lock wait(mutex_);
                released_.wait(wait, [&] { return !halfway_.count(path) || stopping_; });
                return sink.write(body.data() + offset, body.size() - offset);
            });
    }

    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::map<std::string, std::string> files_;
    std::map<std::string, int> failures_;
    std::vector<std::string> requests_;
    std::set<std::string> heldPaths_;
    std::set<std::string> halfway_;
    bool held_ = false;
    bool stopping_ = false;
    TestSupport::LoopbackServer server_; // last: stops serving before the state above goes
};

// The file server outlives the engine (a base constructed first, destroyed last).
struct WithFileServer {
    FakeFileServer files;
};

// An engine test with a loopback file server.
class DownloadFixture : public WithFileServer, public TestSupport::EngineFixture {
protected:
    using TestSupport::EngineFixture::EngineFixture;

    // Runs frames until `done`. Each frame first waits briefly for network activity; file writes
    // on worker threads take real time too, so the budget is real seconds, not frames.
    template <class Done> bool DriveUntil(Done done, double maxSeconds = 10.0)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Engine::HttpClient::Instance().WaitForActivity(5);
            StepFrames(1);
            std::this_thread::yield();
        }
        return done();
    }
};
