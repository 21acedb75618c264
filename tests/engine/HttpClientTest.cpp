#include "engine/net/HttpClient.hpp"

#include "engine/core/FrameHooks.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/net/QueryString.hpp"
#include "support/LoopbackServer.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace {

using Engine::HttpClient;
using Engine::HttpMethod;
using Engine::HttpRequest;
using Engine::HttpResponse;

void Routes(httplib::Server& s)
{
    s.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content("name=" + req.get_param_value("name") + ";x-test=" + req.get_header_value("X-Test"),
            "text/plain");
    });
    s.Post("/post", [](const httplib::Request& req, httplib::Response& res) {
        res.status = 201;
        res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    s.Get("/status", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.get_param_value("code"));
        res.set_content("{\"code\":" + req.get_param_value("code") + "}", "application/json");
    });
    s.Get("/stall", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        res.set_content("late", "text/plain");
    });
    s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
        std::string body(6 << 20, '\0');
        for (std::size_t i = 0; i < body.size(); ++i)
            body[i] = static_cast<char>('a' + i % 26);
        res.set_content(body, "application/octet-stream");
    });
    // 6 MB in chunks, with no length announced.
    s.Get("/bigstream", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider(
            "application/octet-stream", [](std::size_t offset, httplib::DataSink& sink) {
                if (offset >= (6u << 20)) {
                    sink.done();
                    return true;
                }
                const std::string chunk(64 * 1024, 'z');
                return sink.write(chunk.data(), chunk.size());
            });
    });
    // Declares 100 bytes, sends 10 and drops the connection.
    s.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(
            100, "text/plain", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                if (offset != 0)
                    return false;
                sink.write("0123456789", 10);
                return true;
            });
    });
}

class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest()
        : server(Routes)
    {
        rt.emplace();
    }

    HttpClient& Client() { return HttpClient::Instance(); }

    // Runs frames (each waiting briefly for network activity) until `done` or the frame budget ends.
    template <class Done> bool DriveFramesUntil(Done done, int maxFrames = 500)
    {
        for (int frame = 0; frame < maxFrames && !done(); ++frame) {
            Client().WaitForActivity(20);
            Engine::FrameHooks::Instance().Run(Engine::FramePhase::Update);
        }
        return done();
    }

    // Sends one request and drives frames until its callback ran.
    HttpResponse Fetch(HttpRequest request)
    {
        std::optional<HttpResponse> got;
        Client().Send(std::move(request), [&](const HttpResponse& r) { got = r; });
        EXPECT_FALSE(got.has_value()) << "callback ran inside Send";
        EXPECT_TRUE(DriveFramesUntil([&] { return got.has_value(); }));
        return got.value_or(HttpResponse {});
    }

    static HttpRequest Get(std::string url, double timeout = 5.0)
    {
        HttpRequest request;
        request.url = std::move(url);
        request.timeoutSeconds = timeout;
        return request;
    }

    TestSupport::LoopbackServer server; // outlives the runtime, so the client closes its connections first
    std::optional<Engine::Runtime> rt;
};

} // namespace

TEST(QueryString, EncodesKeysAndValuesInOrder)
{
    using Engine::QueryString;
    EXPECT_EQ(QueryString::Encode({ { "userId", "u1" }, { "levelId", "3" }, { "isWin", "True" } }),
        "userId=u1&levelId=3&isWin=True");
    EXPECT_EQ(QueryString::Encode({ { "a b", "x&y=z" }, { "n", "玩" }, { "safe", "-._~" } }),
        "a%20b=x%26y%3Dz&n=%E7%8E%A9&safe=-._~");
    EXPECT_EQ(QueryString::Append("http://h/p", { { "k", "v" } }), "http://h/p?k=v");
    EXPECT_EQ(QueryString::Append("http://h/p?a=1", { { "k", "v" } }), "http://h/p?a=1&k=v");
    EXPECT_EQ(QueryString::Append("http://h/p?", { { "k", "v" } }), "http://h/p?k=v");
    EXPECT_EQ(QueryString::Append("http://h/p", {}), "http://h/p");
}

TEST_F(HttpClientTest, GetCarriesQueryAndHeaders)
{
    HttpRequest request = Get(Engine::QueryString::Append(server.Url("/echo"), { { "name", "a b&c=玩" } }));
    request.headers = { { "X-Test", "hello" } };
    HttpResponse r = Fetch(request);
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "name=a b&c=玩;x-test=hello");
    EXPECT_TRUE(r.error.empty());
    EXPECT_EQ(Client().PendingCount(), 0u);
}

TEST_F(HttpClientTest, PostSendsItsBody)
{
    HttpRequest request = Get(server.Url("/post"));
    request.method = HttpMethod::Post;
    request.headers = { { "Content-Type", "application/json;charset=utf-8" } };
    request.body = "{\"a\":1}";
    HttpResponse r = Fetch(request);
    EXPECT_EQ(r.status, 201);
    EXPECT_EQ(r.body, "application/json;charset=utf-8|{\"a\":1}");

    request.body.clear(); // an empty POST is still a POST
    EXPECT_EQ(Fetch(request).body, "application/json;charset=utf-8|");
}

TEST_F(HttpClientTest, ErrorStatusesStillDeliverTheirBody)
{
    for (int code : { 404, 500 }) {
        HttpResponse r = Fetch(Get(server.Url("/status?code=" + std::to_string(code))));
        EXPECT_TRUE(r.complete) << code;
        EXPECT_FALSE(r.Ok()) << code;
        EXPECT_EQ(r.status, code);
        EXPECT_EQ(r.body, "{\"code\":" + std::to_string(code) + "}");
        EXPECT_EQ(r.error, "HTTP " + std::to_string(code));
        EXPECT_FALSE(r.timedOut || r.connectionFailed);
    }
}

TEST_F(HttpClientTest, TransportFailuresAreNeverSuccess)
{
    HttpResponse stalled = Fetch(Get(server.Url("/stall"), 0.1));
    EXPECT_TRUE(stalled.timedOut);
    EXPECT_FALSE(stalled.complete);
    EXPECT_TRUE(stalled.body.empty());

    HttpResponse cut = Fetch(Get(server.Url("/cut")));
    EXPECT_FALSE(cut.complete);
    EXPECT_FALSE(cut.Ok());
    EXPECT_EQ(cut.status, 0);
    EXPECT_TRUE(cut.body.empty());
    EXPECT_FALSE(cut.error.empty());
    EXPECT_FALSE(cut.timedOut);

    int closedPort = TestSupport::LoopbackServer().Port(); // nothing listens there any more
    HttpResponse refused = Fetch(Get("http://127.0.0.1:" + std::to_string(closedPort) + "/"));
    EXPECT_TRUE(refused.connectionFailed);
    EXPECT_FALSE(refused.complete);
    EXPECT_FALSE(refused.error.empty());

    for (const char* url : { "file:///etc/hostname", "not a url" }) {
        HttpResponse bad = Fetch(Get(url));
        EXPECT_FALSE(bad.complete) << url;
        EXPECT_FALSE(bad.error.empty()) << url;
    }
}

TEST_F(HttpClientTest, LargeBodiesArriveWhole)
{
    HttpRequest request = Get(server.Url("/big"));
    request.maxBodyBytes = 8u << 20;
    HttpResponse r = Fetch(request);
    ASSERT_TRUE(r.Ok());
    ASSERT_EQ(r.body.size(), std::size_t(6 << 20));
    EXPECT_EQ(r.body[0], 'a');
    EXPECT_EQ(r.body[r.body.size() - 1], static_cast<char>('a' + (r.body.size() - 1) % 26));
}

TEST_F(HttpClientTest, RepliesBeyondTheirBoundAreAbortedWithNoBody)
{
    // Announced or not, a body past the bound ends the transfer; the default bound is for API
    // replies.
    for (const char* path : { "/big", "/bigstream" }) {
        SCOPED_TRACE(path);
        const HttpResponse r = Fetch(Get(server.Url(path)));
        EXPECT_FALSE(r.Ok());
        EXPECT_FALSE(r.complete);
        EXPECT_TRUE(r.body.empty());
        EXPECT_NE(r.error.find("larger than 4194304 bytes"), std::string::npos) << r.error;
    }
    HttpRequest small = Get(server.Url("/echo?name=x"));
    small.maxBodyBytes = 4;
    EXPECT_FALSE(Fetch(small).Ok());
    small.maxBodyBytes = 64;
    EXPECT_TRUE(Fetch(small).Ok());
}

TEST_F(HttpClientTest, ManyRequestsAtOnceAndCancelledOnesStaySilent)
{
    constexpr int kCount = 16;
    std::vector<std::optional<std::string>> bodies(kCount);
    std::vector<HttpClient::RequestId> ids;
    for (int i = 0; i < kCount; ++i)
        ids.push_back(Client().Send(Get(server.Url("/echo?name=" + std::to_string(i))),
            [&bodies, i](const HttpResponse& r) { bodies[i] = r.body; }));
    for (int i = 0; i < kCount; i += 4)
        EXPECT_TRUE(Client().Cancel(ids[i]));
    EXPECT_FALSE(Client().Cancel(ids[0])); // once only

    EXPECT_TRUE(DriveFramesUntil([&] { return Client().PendingCount() == 0; }));
    for (int i = 0; i < kCount; ++i) {
        if (i % 4 == 0)
            EXPECT_FALSE(bodies[i].has_value()) << i;
        else
            EXPECT_EQ(bodies[i], "name=" + std::to_string(i) + ";x-test=") << i;
    }
    EXPECT_FALSE(Client().Cancel(ids[1])); // delivered already
}

TEST_F(HttpClientTest, CallbacksMaySendAndCancel)
{
    // Both fail at start and wait for the same poll; the first cancels the second.
    bool secondRan = false;
    HttpClient::RequestId second = 0;
    std::optional<HttpResponse> chained;
    Client().Send(Get("file:///a"), [&](const HttpResponse&) {
        EXPECT_TRUE(Client().Cancel(second));
        Client().Send(Get(server.Url("/echo?name=chained")), [&](const HttpResponse& r) { chained = r; });
    });
    second = Client().Send(Get("file:///b"), [&](const HttpResponse&) { secondRan = true; });
    EXPECT_TRUE(DriveFramesUntil([&] { return chained.has_value(); }));
    EXPECT_FALSE(secondRan);
    EXPECT_EQ(chained->body, "name=chained;x-test=");
}

TEST_F(HttpClientTest, EndingTheRuntimeDropsPendingTransfersSilently)
{
    bool ran = false;
    Client().Send(Get(server.Url("/stall")), [&](const HttpResponse&) { ran = true; });
    Engine::FrameHooks::Instance().Run(Engine::FramePhase::Update);
    rt.reset();
    EXPECT_FALSE(ran);
}
