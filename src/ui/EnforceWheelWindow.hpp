#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "ui/BusListener.hpp"
#include "ui/EnforceWindow.hpp"
#include "ui/ServerClaim.hpp"

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace GameDataModule {
struct PrizeWheelData;
struct PrizeWheelGroupData;
} // namespace GameDataModule

namespace HotfixModule {

class UIButton;

// The prize-wheel pop-up (EnforceWindows::EnforceWheelWindow), opened with a wheel-group id: eight
// sectors, a free spin whenever no cooldown runs (the cooldown grows with the free spins used and
// starts from the server's time stamp of the last one), and during a cooldown a limited number of
// rewarded ads, each for one spin of the ad wheel. The result is drawn by weight, the wheel turns
// five times plus the sector's angle in 4 s, and the server grants the sector's package; only a
// granted spin shows its reward and starts its cooldown. Main thread only.
class EnforceWheelWindow final : public EnforceWindow {
public:
    static constexpr int kSectors = 8;
    static constexpr float kSpinSeconds = 4.f;
    static constexpr float kFullTurns = 1800.f;
    static constexpr const char* kWatchAdNumKey = "PrizeWheelWatchAdNum";
    static constexpr const char* kExtraTimeKey = "PrizeWheelExtraTime";

    struct PrizeWheelElement {
        int Index = 0;
        int Weight = 0; // cumulative, up to and including this sector
        int PackageID = 0;
        bool IsValid(int weight) const { return Weight >= weight && Weight > 0; }
    };

    // `data`: the wheel-group id (int).
    void Show(std::any data) override;
    void Hide() override;
    void FrameUpdate() override;
    // Refused while the wheel turns.
    void CloseSelfWindow() override;
    void SpinBtnOnClick();
    void WatchAdsBtnOnClick();
    UIButton* SpinBtn() const { return _spinBtn.Get(); }

    // The sector of a uniform draw in [0, total): each sector in proportion to its weight; -1
    // (logged) when the weights add up to nothing.
    static int DrawSector(const std::vector<PrizeWheelElement>& elements, std::mt19937& random);
    // "hh:mm:ss", hours counted in full.
    static std::string CooldownText(double seconds);
    // Seeds the wheel's draws (tests); unseeded otherwise.
    void SetRandomSeed(std::uint32_t seed) { _random.seed(seed); }

    bool IsSpinning() const { return _isStarted; }
    bool InCooldown() const;
    const std::vector<PrizeWheelElement>& Elements() const { return _prizeWheelElements; }
    int ResultPackageID() const { return _prizeWheelResult.PackageID; }
    float FinalAngle() const { return _finalAngle; }
    float StartAngle() const { return _startAngle; }

protected:
    void GetChild() override;

private:
    void RebuildWheel();
    void RebuildButtons();
    void StartCooldownTimer();
    void EndCooldown();
    void Claim();
    void OnPrizeWheelAck(const std::any& message);
    void SavePrefs() const;
    int CooldownAfter(int freeSpins) const;
    int AdsAllowedAfter(int freeSpins) const;

    bool _isStarted = false;
    std::array<int, kSectors> _sectorsAngles { 0, 45, 90, 135, 180, 225, 270, 315 };
    float _finalAngle = 0.f;
    float _startAngle = 0.f;
    float _currentLerpRotationTime = 0.f;
    Engine::ComponentRef<UIButton> _spinBtn, _closeBtn, _watchAdsButton;
    Engine::ComponentRef<Engine::UI::Text> _btnText;
    Engine::ObjectRef _wheelTF;
    int _prizeWheelGroupID = 0;
    const GameDataModule::PrizeWheelGroupData* _prizeWheelGroupData = nullptr;
    const GameDataModule::PrizeWheelData* _prizeWheelData = nullptr;
    std::int64_t _receiveCDTime = 0; // milliseconds since 1970; 0 until a free spin is known
    int _freeReceivedTime = 0;
    int _adReceivedTime = 0;
    int _watchAdNum = 0;
    int _canWatchAdNum = 0;
    int _sumWeight = 0;
    std::vector<PrizeWheelElement> _prizeWheelElements;
    PrizeWheelElement _prizeWheelResult;
    std::array<Engine::ComponentRef<Engine::UI::Image>, kSectors> rewardIconList;
    bool _extraTime = false;
    std::string _spinBtnStr;
    bool _cdTimerRunning = false;
    double _cdSecondsLeft = 0.0;
    ServerClaim _claim;
    std::mt19937 _random { std::random_device {}() };
    BusListener _ack;
};

} // namespace HotfixModule
