/*
 * Checks how the machine code of a login is found, stored and protected, and how a change of
 * network is confirmed over frames. The identity tests prepare the file in the data folder, drop
 * the identity held in memory and then log in, so that the answer has to come from storage. The
 * network tests change what the device reports and step frames until SDKManager notifies its
 * listeners. Both work on shared service instances, so the order of preparing, restarting and
 * asking matters.
 */
#include "backend/LoginController.hpp"
#include "backend/SDKManager.hpp"
#include "backend/UUIDToolExtern.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/platform/Device.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace {

using Engine::Platform::NetworkReachability;
namespace fs = std::filesystem;

class DeviceIdentityTest : public TestSupport::EngineFixture {
protected:
    // The identity file has the product name as its file name, directly in the data folder.
    fs::path File() const { return dataDir() / Engine::Platform::Device::Instance().ProductName(); }
    void Write(const std::string& text) const
    {
        std::ofstream(File(), std::ios::binary) << text;
        // Sets the mode outright, so a case starts owner-only whatever the process's default mode
        // is; a case that needs wider access adds it afterwards.
        fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
    }
    // True when group and others have no access bit at all and the owner can still read.
    bool OwnerOnly() const
    {
        const auto perms = fs::status(File()).permissions();
        return (perms & (fs::perms::group_all | fs::perms::others_all)) == fs::perms::none
            && (perms & fs::perms::owner_read) != fs::perms::none;
    }
    std::string FileText() const
    {
        std::ifstream in(File(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // What a new run starts from: nothing of the identity in memory.
    static void Restart() { Engine::Service<UUIDToolExtern>() = UUIDToolExtern {}; }
    // The machine code the automatic login hands to the login request.
    std::string MachineCodeOfALogin()
    {
        std::string code;
        // The callback writes to a local by reference, so it has to run before GetMachineCode
        // returns; otherwise the result is an empty string.
        SDKManager::GetMachineCode([&](const std::string& machine) { code = machine; });
        return code;
    }
};

// A generated identity is exactly 32 lowercase hexadecimal digits; regex_match tests the whole
// string, so a trailing newline would fail.
bool IsRandomId(const std::string& id)
{
    return std::regex_match(id, std::regex("[0-9a-f]{32}"));
}

TEST_F(DeviceIdentityTest, AFreshDataFolderGetsARandomIdentityInAnOwnerOnlyFile)
{
    // Capturing starts before the login, so the lines written while the identity is made are
    // covered by the check below.
    TestSupport::LogCapture log;
    const std::string code = MachineCodeOfALogin();
    EXPECT_TRUE(IsRandomId(code)) << code;
    EXPECT_EQ(FileText(), code + "\n");
    EXPECT_TRUE(OwnerOnly());
    EXPECT_FALSE(Engine::PlayerPrefs::Instance().HasKey("UserID"));
    // The identity must not appear in any log line.
    for (const auto& line : log.lines)
        EXPECT_EQ(line.text.find(code), std::string::npos) << line.text;
}

// Each case puts something else at the identity path and starts as a new run. A readable last line
// is kept and the text stays as it was, while the access is narrowed to the owner. For
// "first\nabc123\n" the code is abc123. Anything without an identity gives a random one and a
// warning.
TEST_F(DeviceIdentityTest, TheIdentityFileDecidesTheMachineCode)
{
    struct Case {
        const char* name;
        std::optional<std::string> file; // none: the path is a folder, which cannot be read
        bool kept; // the file's last line is the identity
    };
    const Case cases[] = {
        { "a file that exists", std::string("first\nabc123\n"), true },
        { "a file others can read", std::string("abc123\n"), true },
        { "an empty file", std::string(""), false },
        { "a file of a blank line", std::string("\n"), false },
        { "an unreadable file", std::nullopt, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the identity of the previous case would still be in memory and the file
        // would not decide.
        Restart();
        // Removes a file or a folder alike, and does nothing when the path does not exist.
        fs::remove_all(File());
        if (c.file) {
            Write(*c.file);
            if (std::string(c.name) == "a file others can read")
                fs::permissions(
                    File(), fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
        } else
            fs::create_directories(File());
        TestSupport::LogCapture log;
        const std::string code = MachineCodeOfALogin();
        if (c.kept) {
            EXPECT_EQ(code, "abc123");
            EXPECT_EQ(FileText(), *c.file);
            EXPECT_TRUE(OwnerOnly());
            continue;
        }
        EXPECT_TRUE(IsRandomId(code)) << code;
        EXPECT_TRUE(log.Has(Engine::LogType::Warning, { "empty or unreadable; a new one is made" }));
        // In the folder case nothing could be stored, so there is no text or mode to compare.
        if (c.file) {
            EXPECT_EQ(FileText(), code + "\n");
            EXPECT_TRUE(OwnerOnly());
        }
        // One identity for the run, also when it could not be stored.
        EXPECT_EQ(MachineCodeOfALogin(), code);
    }
}

TEST_F(DeviceIdentityTest, AnIdentityKeptInThePreferencesByAnEarlierBuildMovesIntoTheFile)
{
    auto& prefs = Engine::PlayerPrefs::Instance();
    // Eight characters, not the 32 of a generated identity: an old value is taken over as it is.
    prefs.SetString("UserID", "0a1b2c3d");
    EXPECT_EQ(MachineCodeOfALogin(), "0a1b2c3d");
    EXPECT_EQ(FileText(), "0a1b2c3d\n");
    EXPECT_TRUE(OwnerOnly());
    // The preference is removed once moved, so the file is the one place that holds the identity.
    EXPECT_FALSE(prefs.HasKey("UserID"));
}

TEST_F(DeviceIdentityTest, ALaterRunReadsTheSameIdentityBack)
{
    const std::string first = MachineCodeOfALogin();
    // Drops the copy in memory, so the second login has to read what the first one stored.
    Restart();
    EXPECT_EQ(MachineCodeOfALogin(), first);
    EXPECT_EQ(SDKManager::Instance().MachineCode, first);
}

// Starts the watch and records each notified change. A change counts once the device's reading has
// differed from the confirmed status for enough frames.
class NetworkWatchTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override
    {
        auto& sdk = SDKManager::Instance();
        sdk.NetWorkChangeNotify.push_back([this](NetworkStatusChange change) { changes.push_back(change); });
        sdk.StartCheckWifiStatus();
    }
    // Sets the reading and the confirmed status together, so no change is under way; Reach moves
    // the reading alone and so begins one.
    void Confirmed(NetworkReachability status)
    {
        Engine::Platform::Device::Instance().SetReachability(status);
        SDKManager::Instance().currentNetworkStatus = status;
    }
    void Reach(NetworkReachability status) { Engine::Platform::Device::Instance().SetReachability(status); }

    std::vector<NetworkStatusChange> changes;
};

TEST_F(NetworkWatchTest, GainingTheLocalNetworkCountsAfterTwentyFramesLosingItAfterAHundredAndTwentyOne)
{
    Confirmed(NetworkReachability::ReachableViaCarrierDataNetwork);
    Reach(NetworkReachability::ReachableViaLocalAreaNetwork);
    // Frame 19 is still silent and frame 20 reports. Losing the network takes longer: 120 silent
    // frames, then the report on frame 121.
    StepFrames(19);
    EXPECT_TRUE(changes.empty());
    StepFrames(1);
    EXPECT_EQ(changes, (std::vector { NetworkStatusChange::CarrierToWifi }));
    EXPECT_EQ(SDKManager::Instance().currentNetworkStatus, NetworkReachability::ReachableViaLocalAreaNetwork);

    changes.clear();
    Reach(NetworkReachability::NotReachable);
    StepFrames(120);
    EXPECT_TRUE(changes.empty());
    StepFrames(1);
    EXPECT_EQ(changes, (std::vector { NetworkStatusChange::WifiToNone }));
    EXPECT_FALSE(SDKManager::CheckNetworkConnected());
}

TEST_F(NetworkWatchTest, TheWatchStaysQuietUntilSwitchedOn)
{
    // SetUp has switched the watch on, so it is switched off here.
    SDKManager::Instance().checkWifiStatus = false;
    Confirmed(NetworkReachability::NotReachable);
    Reach(NetworkReachability::ReachableViaLocalAreaNetwork);
    // 200 frames exceed both thresholds, 20 and 121, and the frame counter still stays at 0.
    StepFrames(200);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(SDKManager::Instance().times, 0);
}

} // namespace
