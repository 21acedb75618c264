/*
 * Runs the client's version check against the fixture's local server and reads the outcome from
 * the callback counter, the chosen root URL, the windows the fixture records and the log. An
 * answer reaches GameVersionController in one of three ways: over HTTP after Init, as a broadcast
 * ACK event, or by a direct call to ProcessVersionInfo. Init comes before each such answer because
 * it hands over the callback that counts a success. The tests treat the client's own version as
 * "1", so an answer without that key forces an update.
 */
#include "NetworkFixture.hpp"
#include "backend/ChannelHelper.hpp"
#include "backend/GetVersionInfoEvent.hpp"
#include "backend/SDKManager.hpp"
#include "engine/platform/Launcher.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

constexpr const char* kVersionPath = "brightnest/admin/getGameVersion";

// True when the call compiles for T. The check has to go through a template parameter: inside a
// template a missing member makes the concept false, while naming the class directly would be a
// compile error.
template <class T>
concept HasVersionSwitch = requires
{
    T::SetVersionByGM(0);
};

#ifdef NDEBUG
// Checked at compile time only when NDEBUG is defined, so a debug build may have the switch and a
// release build that still has it does not compile.
static_assert(
    !HasVersionSwitch<GameVersionController>, "the developer version switch ships in a release build");
#endif

class VersionCheckTest : public TestSupport::NetworkFixture {
protected:
    // Only the first callback is given; it counts how often the check ended with a server chosen.
    // The other two stay empty.
    void Init()
    {
        GameVersionController::Init([this] { ++finished; }, {}, {});
    }
    // Builds an answer without JSON or HTTP. The order of roots matters, since a version's
    // serverType is a position in that list, and a root should end in a slash because "assets/" is
    // appended to it directly.
    static GameVersionInfoCallBackArgs Answer(
        std::map<std::string, int> versions, std::vector<std::string> roots)
    {
        GameVersionInfoCallBackArgs answer;
        for (const auto& [version, serverType] : versions) {
            GameVersionInfo info;
            info.serverType = serverType;
            answer.GameVersionInfos[version] = info;
        }
        for (const auto& root : roots)
            answer.ServerInfos.push_back({ "server", root, root + "assets/" });
        return answer;
    }
    // Reads the whole record afresh on each call, so a launch made between two calls shows up in
    // the second. A file that does not exist yet reads as empty text.
    std::string LauncherRecord() const
    {
        std::ifstream in(dataDir() / "launcher.jsonl");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    int finished = 0;
};

TEST_F(VersionCheckTest, AnotherOrNoStoredClientVersionDeletesEveryPreferenceOnce)
{
    const struct {
        const char* name;
        std::optional<std::string> stored;
        bool wiped;
    } cases[] = { { "first launch", std::nullopt, true }, { "an older client", "0", true },
        { "the same client", "1", false } };
    auto& prefs = Engine::PlayerPrefs::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prefs.DeleteAll();
        // Music is the witness for the wipe: it is set before the rule runs and survives only when
        // nothing is deleted.
        prefs.SetInt("Music", 0);
        if (c.stored)
            prefs.SetString("ClientVersion", *c.stored);
        GameVersionController::ApplyClientVersionRule();
        EXPECT_EQ(prefs.HasKey("Music"), !c.wiped);
        // Holds in the wiped cases too, so the version has to be written after the deletion;
        // otherwise the next launch would find none and wipe again.
        EXPECT_EQ(prefs.GetString("ClientVersion"), "1");
        // The next launch deletes nothing.
        prefs.SetInt("Music", 0);
        GameVersionController::ApplyClientVersionRule();
        EXPECT_TRUE(prefs.HasKey("Music"));
    }
}

TEST_F(VersionCheckTest, TheWipeKeepsTheDeviceIdentityOfAnEarlierBuild)
{
    auto& prefs = Engine::PlayerPrefs::Instance();
    // The identity is checked through SDKManager and not through this key, so what counts is the
    // value carried over, wherever it is kept afterwards.
    prefs.SetString("UserID", "5e5e5e5e");
    Init();
    EXPECT_EQ(SDKManager::DeviceIdentity(), "5e5e5e5e");
}

TEST_F(VersionCheckTest, TheRemoteConfigurationAnsweringFirstWithoutThisClientForcesTheUpdate)
{
    TestSupport::LogCapture log;
    Init();
    // Lists only version "2", so client "1" is not in it. The server root is valid, which leaves
    // the missing version as the reason for the window.
    auto remote = Answer({ { "2", 0 } }, { server.Root() });
    remote.GetMethod = "ByRemoteConfig";
    // Sent before any pumping, so it is handled ahead of the reply to the request Init made. The
    // checks follow at once, which means the handler has to run inside Broadcast.
    Engine::MessageBus::Instance().Broadcast(GetVersionInfoEvent::ACK, remote);
    EXPECT_EQ(windows->enforceShown, 1);
    EXPECT_TRUE(windows->enforce.LocalEnforceStatus);
    EXPECT_TRUE(GameVersionController::LocalEnforceStatus());

    // The server's answer, which holds "1", comes later and is only logged.
    ASSERT_TRUE(PumpUntil([&] { return log.Has(Engine::LogType::Log, { "版本号已获取成功过" }); }));
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "版本信息获取方式：ByServer" }));
    // The late answer would have let this client in, yet it neither runs the callback nor sets a
    // root, and the update window is not shown a second time.
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(GameServerSettings::HttpRootURL(), "None");
    EXPECT_EQ(windows->enforceShown, 1);
}

TEST_F(VersionCheckTest, TheShopButtonOpensTheChannelsStoreOrFallsBackToTheDefaultStorePage)
{
    ChannelHelper::Init("org.test.game", 1);
    Init();
    // An empty version list cannot contain this client, so the update window opens and brings the
    // shop action with it.
    Engine::MessageBus::Instance().Broadcast(GetVersionInfoEvent::ACK, Answer({}, { server.Root() }));
    ASSERT_TRUE(windows->enforce.GoShopAction);

    TestSupport::LogCapture log;
    // The store app is missing at first, so the press logs a warning and opens the web page for
    // the package name passed to ChannelHelper::Init.
    windows->enforce.GoShopAction();
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, { "com.android.vending is not installed" }));
    EXPECT_NE(LauncherRecord().find("https://play.google.com/store/apps/details?id=org.test.game"),
        std::string::npos);

    // The same action is pressed again after the install, so it must look for the app at each
    // press and not once when the window opens.
    Engine::Platform::Launcher::Instance().Install("com.android.vending");
    windows->enforce.GoShopAction();
    EXPECT_NE(LauncherRecord().find(
                  R"("view":"market://details?id=org.test.game","package":"com.android.vending")"),
        std::string::npos);
}

TEST_F(VersionCheckTest, ServerTypeChoosesTheServerAndAnAnswerNamingNoUsableServerIsRefused)
{
    // serverType is a zero-based index into the roots: 1 picks the second of two, 7 lies past the
    // end and -1 before the start. Index 0 is in range in the last row, where the http scheme
    // alone causes the refusal.
    const struct {
        const char* name;
        int serverType;
        std::vector<std::string> roots;
        std::optional<std::string> chosen; // none: refused with the bad-network window
    } cases[] = {
        { "serverType 1", 1, { "https://a.test/", "https://b.test/" }, "https://b.test/" },
        { "serverType 7", 7, { "https://a.test/", "https://b.test/" }, std::nullopt },
        { "a negative serverType", -1, { "https://a.test/" }, std::nullopt },
        { "a root without HTTPS", 0, { "http://a.test/" }, std::nullopt },
    };
    // Keeps the requests sent by Init unanswered, so only the answer passed in by hand decides a
    // row.
    server.SetFault(kVersionPath, { Service::Fault::Kind::Hold, {}, -1 });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A controller that has accepted one answer ignores later ones, so each row needs a fresh
        // one. The window counter is shared by the rows as well and is reset by hand.
        Engine::Service<GameVersionController>() = GameVersionController {};
        windows->enforceShown = 0;
        int chosen = 0;
        GameVersionController::Init([&] { ++chosen; }, {}, {});
        GameVersionController::ProcessVersionInfo(Answer({ { "1", c.serverType } }, c.roots));
        EXPECT_EQ(chosen, c.chosen ? 1 : 0);
        EXPECT_EQ(GameServerSettings::HttpRootURL(), c.chosen.value_or("None"));
        EXPECT_EQ(windows->enforceShown, c.chosen ? 0 : 1);
        if (!c.chosen) {
            // The same window serves both refusals: here the enforce flag is off and a retry is
            // offered, whereas an outdated client gets the flag on.
            EXPECT_FALSE(windows->enforce.LocalEnforceStatus);
            EXPECT_TRUE(windows->enforce.RetryAction);
        }
    }
    server.ClearFaults();
}

TEST_F(VersionCheckTest, AVersionRequestThatIsNeverAnsweredEndsInTheNetworkErrorWindowAndItsTryAgainGoesOn)
{
    server.SetFault(kVersionPath, { Service::Fault::Kind::Hold, {}, -1 });
    Init();
    // The steps lie 10.01 seconds apart, so a ten-second wait begun at one step has run out by the
    // next. After all four the error window has been shown once, not once per step.
    for (double t : { 10.01, 20.02, 30.03, 40.04 })
        AdvanceTo(t);
    EXPECT_EQ(windows->shown, 1);
    EXPECT_EQ(finished, 0);

    // The fault has to go before Confirm, or the request sent by trying again would be held like
    // the earlier ones.
    server.ClearFaults();
    windows->Confirm();
    ASSERT_TRUE(PumpUntil([&] { return finished == 1; }));
    EXPECT_EQ(GameServerSettings::HttpRootURL(), server.Root());
}

} // namespace

namespace {

TEST_F(VersionCheckTest, TheTestWhiteListTakesAnArrayOfTextsAndKeepsItsListOnBadInput)
{
    GameVersionController::DownloadWhiteListSuccess(R"(["u1", "u2"])");
    EXPECT_TRUE(GameVersionController::CheckWhiteList("u2"));
    EXPECT_FALSE(GameVersionController::CheckWhiteList("u3"));
    // Valid JSON of the wrong shape, then text that is no JSON at all. Neither may clear the list,
    // and the key "u3" must not be taken for an entry.
    GameVersionController::DownloadWhiteListSuccess(R"({"u3": 1})");
    GameVersionController::DownloadWhiteListSuccess("not json");
    EXPECT_EQ(GameVersionController::WhiteList(), (std::vector<std::string> { "u1", "u2" }));
}

} // namespace
