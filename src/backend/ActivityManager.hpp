#pragma once

#include "frame/tools/DateTime.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Native {
struct GetActivityDataAckArgs;
}

// The activity kinds of the activity table's `activityType`; `StartGift` is the star gift.
enum class ActivityType : int { None = 0, PrizeWheel = 1, FreeGift = 2, SignInGift = 3, StartGift = 4 };

// One activity table row as the main screen lays it out.
struct ActivityElement {
    ::ActivityType ActivityType = ::ActivityType::None;
    std::string ActivityArg; // for the prize wheel: its wheel-group id in decimal
    std::string ActivityIcon;
    int Priority = 0; // lower first
    bool IsOpen = false;
    int UnlockLevel = 0; // the first level at which the activity shows
};

// The player's activity counters in memory and the four activity claims. Every get-activity-data
// reply that succeeded overwrites the counters; the acknowledgement operations (called by the
// windows once the server granted a claim) move them on between replies. A Runtime service made
// on first use. Main thread only.
class ActivityManager final {
public:
    static ActivityManager& Instance();

    // Copies the counters of a get-activity-data reply that succeeded (`starGift` into
    // StarGiftTimes); the reply handler calls it.
    void UpdateActivityData(const Native::GetActivityDataAckArgs& data);
    // The activity table as elements, by ascending Priority; rows of equal priority keep their
    // table order. The list is owned here and rebuilt on every call.
    const std::vector<ActivityElement>& GetAllAtivities();

    // Asks the server for the counters ("GetActivityDataAck").
    void SendGetActivityDataEvent();
    // The claims, each with the profile's user id; their acknowledgements carry whether the
    // server granted them.
    void TurnPrizeWheel(int packageId, bool isWatchAds);
    void ReceiveFreeGift(int packageId);
    void SignIn(int packageId);
    void ReceiveStarGift(int packageId);

    // After a granted spin: an ad spin counts as such; a free one also stamps the spin time.
    void TurnPrizeWheelAck(bool isWatchAds);
    void ReceiveFreeGiftAck();
    void SignInAck();
    void ReceiveStarGiftAck();

    // The first sign-in row exists and is open, the current level has reached its unlock level,
    // and the server allows a sign-in now.
    bool CanSignIn() const;
    // Tells the player in a toast that the activity data could not be fetched.
    static void ShowGetActivityDataFailedToast();

    int PrizewheelTimes = 0; // free spins used
    std::int64_t PrizewheelTimestamp = 0; // last free spin, milliseconds since 1970 (server time)
    int PrizewheelWithAdTimes = 0; // spins paid with an ad
    int FreeGiftRemainingTimes = 10;
    DateTime FreeGiftDate;
    int SigninGiftTimes = 0; // sign-in days claimed
    bool CanSignin = false; // the server allows a sign-in now
    int StarGiftTimes = 1; // the id of the next star gift

private:
    std::vector<ActivityElement> _activityElements;
};
