/*
 * UpdateUI takes a snapshot of the current gift, the player's stars and the threshold, and the tap
 * and the two queries answer from that snapshot, not from live data. TryGetStarGift remembers the
 * package and sends the claim; OnStarGiftAck ends it and refreshes the slot. Init has to come
 * first, since it supplies the parts UpdateUI draws on and the subscription that brings the reply.
 */
#include "ui/StarGift.hpp"

#include "analytics/StatisticsManager.hpp"
#include "backend/ActivityManager.hpp"
#include "backend/PersistantData.hpp"
#include "board/score/ScoreManager.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/StarGiftDataSet.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/events/Native/LevelPrepareWindowArgs.hpp"
#include "frame/render/AtlasManager.hpp"
#include "ui/UIManager.hpp"

namespace HotfixModule {

namespace {

const GameDataModule::StarGiftDataSet& Gifts()
{
    return GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::StarGiftDataSet>();
}

void SetActive(Engine::ObjectRef& object, bool active)
{
    if (Engine::GameObject* o = object.Get())
        o->SetActive(active);
}

} // namespace

StarGift& StarGift::State()
{
    return Engine::Service<StarGift>();
}

void StarGift::Init(Engine::UI::Text* starText, Engine::UI::Image* starSliderImg,
    Engine::UI::Image* itemIconImg, Engine::GameObject* newTipObj, Engine::GameObject* fullStarEffectObj)
{
    StarGift& self = State();
    self._starText = starText;
    self._starSliderImg = starSliderImg;
    self._itemIconImg = itemIconImg;
    self._newTipObj = newTipObj;
    self._fullStarEffectObj = fullStarEffectObj;
    self._ack.Listen("StarGiftEventACK", [](const std::any& message) { OnStarGiftAck(message); });
}

void StarGift::UpdateUI()
{
    StarGift& self = State();
    Engine::UI::Text* text = self._starText.Get();
    Engine::UI::Image* slider = self._starSliderImg.Get();
    Engine::UI::Image* icon = self._itemIconImg.Get();
    // These three parts are required. Without one of them the method leaves before the snapshot is
    // renewed, so the tap and the queries keep the older values. The tip and the effect may be
    // missing without stopping the refresh.
    if (!text || !slider || !icon)
        return;
    self._curStarGiftId = ActivityManager::Instance().StarGiftTimes;
    self._curAllStar = MatchCore::ScoreManager::Instance().GetCurTotalLevelStarNum();
    self._starGiftData = Gifts().GetRewardsDataByID(self._curStarGiftId);
    // The old threshold stays in its field here, which is why its readers test _starGiftData
    // first.
    if (!self._starGiftData) {
        // Every gift is claimed: a full bar and nothing more to open.
        SetActive(self._newTipObj, false);
        SetActive(self._fullStarEffectObj, false);
        text->SetText(std::to_string(self._curAllStar));
        slider->SetFillAmount(1.f);
        return;
    }
    icon->SetSprite(AtlasManager::LoadSprite(self._starGiftData->iconName));
    self._curStarGiftNeedStar = self._starGiftData->starNum;
    // The first gift has no predecessor, so its progress counts from 0, as it also does when the
    // previous row is not found.
    const auto* previous = self._curStarGiftId > FIRST_STAR_GIFT_ID
        ? Gifts().GetRewardsDataByID(self._curStarGiftId - 1)
        : nullptr;
    const int from = previous ? previous->starNum : 0;
    const bool reached = self._curAllStar >= self._curStarGiftNeedStar;
    SetActive(self._fullStarEffectObj, reached);
    SetActive(self._newTipObj, reached);
    // Progress is measured between the two thresholds. With the previous gift at 20, this one at
    // 50 and 35 stars, have is 15 and need is 30: the text reads "15/30" and the bar is half full.
    const int have = self._curAllStar - from;
    const int need = self._curStarGiftNeedStar - from;
    if (reached)
        text->SetText(Engine::UI::Localization::Instance().GetText("StarGift_Open_Text"));
    else
        text->SetText(std::to_string(have) + "/" + std::to_string(need));
    // Two gifts with one threshold leave nothing to divide by.
    slider->SetFillAmount(need > 0 ? static_cast<float>(have) / static_cast<float>(need)
            : reached              ? 1.f
                                   : 0.f);
}

void StarGift::TryGetStarGift()
{
    StarGift& self = State();
    if (self._starGiftData && self._curAllStar >= self._curStarGiftNeedStar) {
        // Kept before the request because the reply carries only a bool; the reward pop-up and the
        // statistics take the package id from here.
        self._claimedPackageId = self._starGiftData->packageId;
        ActivityManager::Instance().ReceiveStarGift(self._claimedPackageId);
        Engine::MessageBus::Instance().Broadcast(Native::GameEvent::ShowLoadingMask);
        return;
    }
    // Reached when the stars fall short and also when no gift is left.
    UIManager::ShowEnforceWindow(EnforceWindows::LevelPrepareWindow,
        Native::LevelPrepareWindowArgs(
            PersistantData::CurrentLevel(), static_cast<int>(Native::LevelPrepareType::Play)));
}

bool StarGift::IsFirstGift()
{
    const StarGift& self = State();
    return self._starGiftData && self._starGiftData->id == FIRST_STAR_GIFT_ID;
}

bool StarGift::IsCanReceiveGift()
{
    const StarGift& self = State();
    return self._starGiftData && self._curAllStar >= self._curStarGiftNeedStar;
}

void StarGift::OnStarGiftAck(const std::any& message)
{
    StarGift& self = State();
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::HideLoadingMask);
    // A payload that is not a bool gives null and is handled like a refusal.
    const bool* granted = std::any_cast<bool>(&message);
    if (granted && *granted) {
        ActivityManager::Instance().ReceiveStarGiftAck();
        UIManager::ShowEnforceWindow(EnforceWindows::EnforceShowRewardWindow, self._claimedPackageId);
        MatchCore::Statistics::StatisticsManager::Instance().StarGiftActivity(self._claimedPackageId);
    } else {
        UIManager::ShowToast(std::string("ClaimRefused"));
    }
    // Runs last and after a refusal too. It reads StarGiftTimes again, so ReceiveStarGiftAck must
    // have been called before it.
    UpdateUI();
}

} // namespace HotfixModule
