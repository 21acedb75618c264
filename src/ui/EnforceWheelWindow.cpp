/*
 * Runs one prize-wheel spin from click to reward and keeps the cooldown and ad quota that decide
 * which wheel and button the player gets. Show loads the counts and picks the wheel; a click draws
 * the sector at once, FrameUpdate turns the wheel to it, and Claim then asks the server for the
 * package. OnPrizeWheelAck counts the spin only when it was granted. _extraTime marks a spin
 * earned by an ad and must keep its value from click to reply, because the claim, the statistics
 * and the counting read it. Where both run, RebuildWheel comes before RebuildButtons, which reads
 * the ad limit it sets.
 */
#include "ui/EnforceWheelWindow.hpp"

#include "analytics/AdsManager.hpp"
#include "analytics/StatisticsManager.hpp"
#include "backend/ActivityManager.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Time.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/PrizeWheelDataSet.hpp"
#include "frame/data/PrizeWheelGroupDataSet.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/DateTime.hpp"
#include "frame/tools/DateTimeConvertor.hpp"
#include "frame/tools/TransformExt.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"
#include "ui/WindowCalls.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace HotfixModule {

namespace {

std::int64_t NowMs()
{
    return DateTimeConvertor::DateTimeToTimeStamp(DateTime::UtcNow());
}

// Looks up a per-spin value with the count held inside the list: for 10, 20, 30 a count of 1 gives
// 20 and a count of 5 gives 30, so the last entry holds for later spins. An empty list gives 0.
template <class T> int ForCount(const std::vector<T>& list, int count)
{
    if (list.empty())
        return 0;
    return list[static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(list.size()) - 1))];
}

// The first wheel of the list for `count` spins, else the list's last.
const GameDataModule::PrizeWheelData* WheelFor(const std::vector<int>& ids, int count)
{
    const auto& wheels = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::PrizeWheelDataSet>();
    const GameDataModule::PrizeWheelData* last = nullptr;
    for (int id : ids) {
        const auto* wheel = wheels.GetPrizeWheelDataByID(id);
        if (wheel && wheel->receiveTime == count)
            return wheel;
        // A missing row is remembered too, so without a match the result is null when the last id
        // has no row.
        last = wheel;
    }
    return last;
}

using WindowCalls::ObjectOf;
using WindowCalls::SetShown;

} // namespace

int EnforceWheelWindow::DrawSector(const std::vector<PrizeWheelElement>& elements, std::mt19937& random)
{
    const int total = elements.empty() ? 0 : elements.back().Weight;
    if (total <= 0) {
        LogManager::LogError("EnforceWheelWindow: the wheel's weights add up to nothing; no spin");
        return -1;
    }
    // The stored weights are running sums. Sector weights 10, 0, 30 are stored as 10, 10, 40: r
    // from 0 to 9 picks sector 0, 10 to 39 picks sector 2, and sector 1 can't win because its sum
    // is no larger than the one before.
    const int r = std::uniform_int_distribution<int>(0, total - 1)(random);
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (elements[i].Weight > r)
            return static_cast<int>(i);
    return -1;
}

std::string EnforceWheelWindow::CooldownText(double seconds)
{
    // Fractions are cut off and negative times count as 0: 3725.9 becomes 3725 and reads 01:02:05.
    const long long whole = seconds > 0 ? static_cast<long long>(seconds) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

void EnforceWheelWindow::GetChild()
{
    EnforceWindow::GetChild();
    _spinBtn = FindChild<UIButton>("_SpinButton");
    _closeBtn = FindChild<UIButton>("_CloseButton");
    _watchAdsButton = FindChild<UIButton>("_WatchAdsButton");
    AddButtonListener(_spinBtn.Get(), [this] { SpinBtnOnClick(); });
    AddButtonListener(_closeBtn.Get(), [this] { CloseSelfWindow(); });
    AddButtonListener(_watchAdsButton.Get(), [this] { WatchAdsBtnOnClick(); });
    if (UIButton* spin = _spinBtn.Get())
        if (const auto texts = spin->gameObject().GetComponentsInChildren<Engine::UI::Text>(true);
            !texts.empty())
            _btnText = texts.front();
    _wheelTF = FindChildObject("_wheelReward");
    for (int i = 0; i < kSectors; ++i)
        if (Engine::GameObject* sector = FindChildObject("_RewardIcon" + std::to_string(i + 1)))
            if (const auto images = sector->GetComponentsInChildren<Engine::UI::Image>(true); !images.empty())
                rewardIconList[i] = images.front();
    const auto& prefs = Engine::PlayerPrefs::Instance();
    // Both values outlive the window, so an ad spin earned but not used can still be spun after a
    // restart within the same cooldown.
    _watchAdNum = prefs.GetInt(kWatchAdNumKey, 0);
    _extraTime = prefs.GetInt(kExtraTimeKey, 0) == 1;
    _spinBtnStr = Engine::UI::Localization::Instance().GetText("EnforceWheelWindow_SpinBtn");
}

void EnforceWheelWindow::Show(std::any data)
{
    EnforceWindow::Show(data);
    const int* group = std::any_cast<int>(&data);
    if (!group)
        LogManager::LogError("EnforceWheelWindow: the data is not a wheel-group id");
    _prizeWheelGroupID = group ? *group : 0;
    _prizeWheelGroupData
        = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::PrizeWheelGroupDataSet>()
              .GetPrizeWheelGroupDataByID(_prizeWheelGroupID);
    if (!_prizeWheelGroupData)
        LogManager::LogError("EnforceWheelWindow: no wheel group " + std::to_string(_prizeWheelGroupID));
    if (Engine::GameObject* wheel = _wheelTF.Get())
        wheel->transform().SetLocalRotation(0.f);
    _startAngle = 0.f;
    _isStarted = false;
    _claim.Forget();
    SetShown(ObjectOf(_spinBtn.Get()), false);
    SetShown(ObjectOf(_watchAdsButton.Get()), false);
    const ActivityManager& activities = ActivityManager::Instance();
    _freeReceivedTime = activities.PrizewheelTimes;
    _adReceivedTime = activities.PrizewheelWithAdTimes;
    // The cooldown runs from the server's stamp of the last free spin.
    if (_freeReceivedTime > 0)
        _receiveCDTime
            = activities.PrizewheelTimestamp + std::int64_t(CooldownAfter(_freeReceivedTime - 1)) * 1000;
    RebuildWheel();
    RebuildButtons();
    if (InCooldown())
        StartCooldownTimer();
    else
        EndCooldown();
    _ack.Listen("PrizeWheelEventAck", [this](const std::any& message) { OnPrizeWheelAck(message); });
}

void EnforceWheelWindow::Hide()
{
    EnforceWindow::Hide();
    _cdTimerRunning = false;
    _ack.Stop();
}

// Also refused while a claim waits for its reply: Hide stops the listener, so a spin granted after
// closing would be neither counted nor shown.
void EnforceWheelWindow::CloseSelfWindow()
{
    if (_isStarted || _claim.IsWaiting())
        return;
    EnforceWindow::CloseSelfWindow();
}

bool EnforceWheelWindow::InCooldown() const
{
    return _receiveCDTime > NowMs();
}

int EnforceWheelWindow::CooldownAfter(int freeSpins) const
{
    return _prizeWheelGroupData ? ForCount(_prizeWheelGroupData->cdList, freeSpins) : 0;
}

int EnforceWheelWindow::AdsAllowedAfter(int freeSpins) const
{
    return _prizeWheelGroupData ? ForCount(_prizeWheelGroupData->watchAdNumList, freeSpins) : 0;
}

// Picks the wheel by the clock: during a cooldown the ad wheel for the ad spins used, otherwise
// the free wheel for the free spins used. The sectors are emptied before the check for a missing
// wheel, so none of the old ones can be drawn.
void EnforceWheelWindow::RebuildWheel()
{
    _canWatchAdNum = AdsAllowedAfter(_freeReceivedTime);
    _prizeWheelData = nullptr;
    if (_prizeWheelGroupData)
        _prizeWheelData = InCooldown() ? WheelFor(_prizeWheelGroupData->adWheelList, _adReceivedTime)
                                       : WheelFor(_prizeWheelGroupData->freeWheelList, _freeReceivedTime);
    _prizeWheelElements.clear();
    _sumWeight = 0;
    if (!_prizeWheelData) {
        LogManager::LogError("EnforceWheelWindow: no wheel for group " + std::to_string(_prizeWheelGroupID));
        return;
    }
    const auto& wheel = *_prizeWheelData;
    // The cap keeps a drawn index inside _sectorsAngles, which has kSectors entries.
    const std::size_t sectors = std::min<std::size_t>(wheel.weightList.size(), kSectors);
    for (std::size_t i = 0; i < sectors; ++i) {
        // A negative weight counts as 0, which keeps the running sums from falling; DrawSector
        // relies on that.
        _sumWeight += std::max(wheel.weightList[i], 0);
        _prizeWheelElements.push_back(
            { static_cast<int>(i), _sumWeight, i < wheel.packageIDList.size() ? wheel.packageIDList[i] : 0 });
    }
    for (std::size_t i = 0; i < wheel.iconList.size() && i < kSectors; ++i)
        if (Engine::UI::Image* icon = rewardIconList[i].Get()) {
            icon->SetSprite(AtlasManager::LoadSprite("MatchCoreAtlas_Core-ItemIcon_" + wheel.iconList[i]));
            icon->gameObject().SetActive(true);
        }
}

void EnforceWheelWindow::RebuildButtons()
{
    SetShown(ObjectOf(_spinBtn.Get()), true);
    SetShown(ObjectOf(_watchAdsButton.Get()), false);
    if (Engine::UI::Text* text = _btnText.Get())
        text->SetText(_spinBtnStr);
    // The ad button takes the spin button's place only while a cooldown runs, no earned spin waits
    // and the quota isn't used up. Otherwise the spin button stays, and FrameUpdate writes the
    // countdown on it.
    if (InCooldown() && !_extraTime && _watchAdNum < _canWatchAdNum) {
        SetShown(ObjectOf(_spinBtn.Get()), false);
        SetShown(ObjectOf(_watchAdsButton.Get()), true);
    }
}

void EnforceWheelWindow::StartCooldownTimer()
{
    // The next whole second above the time left: 2500 ms gives 3.0, and so does 2000 ms.
    _cdSecondsLeft = std::floor(static_cast<double>(_receiveCDTime - NowMs()) / 1000.0) + 1.0;
    _cdTimerRunning = true;
}

void EnforceWheelWindow::EndCooldown()
{
    _cdTimerRunning = false;
    _watchAdNum = 0;
    _extraTime = false;
    SavePrefs();
    RebuildWheel();
    RebuildButtons();
}

void EnforceWheelWindow::SavePrefs() const
{
    auto& prefs = Engine::PlayerPrefs::Instance();
    prefs.SetInt(kWatchAdNumKey, _watchAdNum);
    prefs.SetInt(kExtraTimeKey, _extraTime ? 1 : 0);
    prefs.Save();
}

void EnforceWheelWindow::FrameUpdate()
{
    EnforceWindow::FrameUpdate();
    const float dt = Engine::Time::Instance().DeltaTime();
    if (_cdTimerRunning) {
        // The count stands still while an earned ad spin waits, and the button shows its normal
        // label. OnPrizeWheelAck measures the time left again once that spin is granted.
        const bool counting = InCooldown() && !_extraTime;
        if (counting)
            _cdSecondsLeft -= dt;
        if (Engine::UI::Text* text = _btnText.Get())
            text->SetText(counting ? CooldownText(_cdSecondsLeft) : _spinBtnStr);
        if (_cdSecondsLeft <= 0.0)
            EndCooldown();
    }
    if (!_isStarted)
        return;
    _currentLerpRotationTime += dt;
    Engine::GameObject* wheel = _wheelTF.Get();
    const bool ended = _currentLerpRotationTime > kSpinSeconds
        || (wheel && wheel->transform().localRotation() == _finalAngle);
    // Clamped so that t is exactly 1 and the last step lands on _finalAngle, not past it.
    if (ended)
        _currentLerpRotationTime = kSpinSeconds;
    const float t = _currentLerpRotationTime / kSpinSeconds;
    // Eases in and out with 6t^5 - 15t^4 + 10t^3, which runs from 0 to 1 with no speed at either
    // end; t = 0.5 gives 0.125 * (0.5 * -12 + 10) = 0.5.
    const float s = t * t * t * (t * (6.f * t - 15.f) + 10.f);
    if (wheel)
        wheel->transform().SetLocalRotation(_startAngle + (_finalAngle - _startAngle) * s);
    if (ended) {
        _isStarted = false;
        // Drops whole turns but keeps the sign: the 45 degree sector ends at 45 - 1800 = -1755,
        // and fmod leaves -315, the same position. The next spin starts there without a jump.
        _startAngle = std::fmod(_finalAngle, 360.f);
        Claim();
    }
}

void EnforceWheelWindow::SpinBtnOnClick()
{
    if (_isStarted || _claim.IsWaiting() || (InCooldown() && !_extraTime))
        return;
    const int sector = DrawSector(_prizeWheelElements, _random);
    if (sector < 0)
        return;
    _currentLerpRotationTime = 0.f;
    // Kept as a copy, because OnPrizeWheelAck lets RebuildWheel clear the elements before it gives
    // the package to the reward window.
    _prizeWheelResult = _prizeWheelElements[static_cast<std::size_t>(sector)];
    _finalAngle = static_cast<float>(_sectorsAngles[static_cast<std::size_t>(sector)]) - kFullTurns;
    _isStarted = true;
    if (Engine::Animator* animator = windowAni.Get())
        animator->SetTrigger("flash");
}

void EnforceWheelWindow::Claim()
{
    _claim.Send();
    ActivityManager::Instance().TurnPrizeWheel(_prizeWheelResult.PackageID, _extraTime);
}

void EnforceWheelWindow::OnPrizeWheelAck(const std::any& message)
{
    bool granted = false;
    if (!_claim.TakeReply(message, granted))
        return;
    // A refused spin changes no count: no cooldown starts, and an ad spin stays available for
    // another try.
    if (!granted) {
        UIManager::ShowToast(std::string("ClaimRefused"));
        RebuildButtons();
        return;
    }
    MatchCore::Statistics::StatisticsManager::Instance().PrizeWheelActivity(
        _prizeWheelResult.PackageID, _extraTime);
    ActivityManager::Instance().TurnPrizeWheelAck(_extraTime);
    if (_extraTime) {
        _extraTime = false;
        ++_adReceivedTime;
        SavePrefs();
    } else {
        // _freeReceivedTime is still the index of the spin just granted. After the third free spin
        // it is 2 here, so cdList[2] applies; a Show that reads 3 subtracts 1 and arrives at the
        // same entry. The product is taken in 64 bits, since 32 would overflow above about 24
        // days.
        _receiveCDTime = NowMs() + std::int64_t(CooldownAfter(_freeReceivedTime)) * 1000;
        ++_freeReceivedTime;
    }
    RebuildWheel();
    if (Engine::Animator* animator = windowAni.Get())
        animator->SetTrigger("reward");
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceShowRewardWindow, _prizeWheelResult.PackageID);
    RebuildButtons();
    if (InCooldown())
        StartCooldownTimer();
}

void EnforceWheelWindow::WatchAdsBtnOnClick()
{
    AdsManager::Instance().ShowRewardedAd(AdsManager::GetAdsData(AdsManager::PRIZEWHEEL_ADS_ID),
        [this] {
            _extraTime = true;
            ++_watchAdNum;
            SavePrefs();
            RebuildButtons();
        },
        {});
}

} // namespace HotfixModule
