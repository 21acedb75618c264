/*
 * Declares the common base of the analytics sinks: it implements every reporting operation of
 * IAnalyseManager and leaves Init and Deliver to the derived class. A call on the interface builds
 * an event according to the kind given at construction, then passes it to Deliver on the same call
 * stack. The private helpers hold the bodies that several operations share. The kind is the only
 * state, so the operations may be called in any order as far as this class is concerned.
 */
#pragma once

#include "analytics/AnalyticsEvent.hpp"
#include "analytics/IAnalyseManager.hpp"

namespace MatchCore::Statistics {

// A sink whose every operation is one event of the catalogue, shaped for `kind`: the event name,
// its keys in the order they are added and its values, with this sink's departures from the
// others. Deliver hands the event to the sink's service; an operation the sink ignores delivers
// nothing.
class CatalogueSink : public IAnalyseManager {
public:
    // The derived class passes its own kind, and no member changes it afterwards, so one sink
    // keeps the same event shapes for its whole life.
    explicit CatalogueSink(SinkKind kind)
        : kind_(kind)
    {
    }

    SinkKind kind() const { return kind_; }

    void GameStep_login_request_version(const Text& timeStamp) override;
    void GameStep_login_request_userid(const Text& timeStamp) override;
    void GameStep_login_request_hotfix(const Text& timeStamp) override;
    void GameStep_login_request_information(const Text& timeStamp) override;
    void GameStep_login_check_bundle(const Text& timeStamp) override;
    void GameStep_login_load_resources(const Text& timeStamp) override;
    void GameStep_login_finish_map(const Text& timeStamp) override;
    // Delivers nothing for GeneralAnalytics, like the login steps, Register and Login.
    void GameStep(const Text& step, const Text& timeStamp) override;
    void Register(const Text& userIdFromServer, LoginType registerType, const Text& duration) override;
    void Login(const Text& userIdFromServer, const Text& maxLev, const Text& coinLeft,
        const Text& diamondLeft, const Text& starLeft, const Text& lifeLeft, const Text& duration) override;
    // The two arrays are matched by index; a slot without an item entry is sent as "null".
    void EnterLevel(const Text& userIdFromServer, const Text& LevelID, const Text& assetID,
        const TextArray& itemSlotInfoArr, const TextArray& withItemInfoArr) override;
    // targetTypeArr and targetLeftArr are matched by index, and a target without a count is sent
    // with 0 left.
    void ExitLevel(const Text& userIdFromServer, const Text& levelID, const Text& assetID,
        const Text& endType, int remainStep, int duration, const TextArray& targetTypeArr,
        const IntArray& targetLeftArr, int score, int starCount) override;
    void UseItem(const Text& userIdFromServer, const Text& itemName, int levelID, int assetID, int remainStep,
        const TextArray& targetTypeArr, const IntArray& targetLeftArr) override;
    void CostCurrency(
        const Text& userIdFromServer, const Text& currencyType, int value, const Text& method) override;
    void EarnCurrency(
        const Text& userIdFromServer, const Text& currencyType, int value, const Text& method) override;
    void StartGuide(const Text& userIdFromServer, int guideId) override;
    void FinishGuide(const Text& userIdFromServer, int guideId, const Text& endType) override;
    // assetID is accepted to satisfy the interface but is not sent by any of the ad events.
    void AdQuery(const Text& userIdFromServer, const Text& origion, const Text& type, const Text& position,
        int curEnterLevelID, int assetID, int maxUnlockLevelId) override;
    void AdImpression(const Text& userIdFromServer, const Text& origion, const Text& type,
        const Text& position, int curEnterLevelID, int assetID, int maxUnlockLevelId) override;
    void AdImpressionFinish(const Text& userIdFromServer, const Text& origion, const Text& type,
        const Text& position, const Text& result, int curEnterLevelID, int assetID,
        int maxUnlockLevelId) override;
    void AdClick(const Text& userIdFromServer, const Text& origion, const Text& type, const Text& position,
        int curEnterLevelID, int assetID, int maxUnlockLevelId) override;
    void AdError(const Text& userIdFromServer, const Text& origion, const Text& type, const Text& position,
        const Text& errorCode, int curEnterLevelID, int assetID, int maxUnlockLevelId) override;
    // Takes the asset id before the level id, unlike UseItem and GetLevelFinishReward; both are
    // int, so swapped arguments would compile.
    void GetRandomItemInLevel(
        int levelAssetId, int levelId, const Text& itemType, const Text& userId) override;
    void PrizeWheelActivity(const Text& userIdFromServer, int rewardId, bool isAd) override;
    void SignInActivity(const Text& userIdFromServer, int rewardId, bool doubleAd) override;
    void FreeGiftActivity(const Text& userIdFromServer, int coinCount, int receiveTime) override;
    void StarGiftActivity(const Text& userIdFromServer, int rewardId) override;
    void GetLevelFinishReward(
        const Text& userIdFromServer, int levelId, int levelAssetId, int packageId, bool isFullStar) override;
    void BuyDecoration(const Text& userIdFromServer, int decorationID, const Text& status, int priceValue,
        const Text& noncurrencyType) override;
    void SetDecoration(const Text& userIdFromServer, int ornamentID, const Text& status, int priceValue,
        const Text& noncurrencyType) override;
    void EnterRoom(const Text& userIdFromServer, int RoomID) override;
    void OpenRoomList(const Text& userIdFromServer, int index) override;

protected:
    // Called at most once per operation, synchronously. The event belongs to a builder that is
    // destroyed when the operation ends, so an implementation that sends later must copy what it
    // needs.
    virtual void Deliver(const AnalyticsEvent& event) = 0;

private:
    bool Is(SinkKind kind) const { return kind_ == kind; }
    void LoginStep(const char* operation, const char* name, const Text& timeStamp);
    // extraKey and extra go together: both null, or both set to add one more parameter. Only a
    // null extra is tested for, so a set extra needs a key.
    void AdEvent(const char* operation, const char* name, const Text& userId, const Text& origin,
        const Text& type, const Text& position, const char* extraKey, const Text* extra, int levelId,
        int maxLevel);
    // idKey names the parameter that carries id, which lets one body serve both decoration events.
    void Decoration(const char* operation, const char* name, const char* idKey, const Text& userId, int id,
        const Text& status, int price, const Text& noncurrencyType);

    SinkKind kind_;
};

} // namespace MatchCore::Statistics
