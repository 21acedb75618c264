#pragma once

#include "map/guide/BaseGuide.hpp"
#include "ui/BusListener.hpp"

#include <vector>

// The guides that run on the board of a level: they light squares, the goal panel or the moves
// counter, show a tapping or swiping hand and restrict the board through its guide gate so that
// only the guided action is possible. All start on OnEnterLevel but 402, which only follows 401.
namespace HotfixModule {

// 101: lights the squares of params2 until any tap.
class LightSquareGuide final : public BaseGuide {
public:
    void Init(const GameDataModule::GuideData& data) override;
    void OnEnterLevel(int levelAssetId) override;
    void StartGuide() override;
    void BeforeGuideFinish() override;

private:
    std::vector<Engine::Vector2Int> _lightSquareList;
};

// 102: the moves counter until any tap.
class LightRemainStepGuide final : public BaseGuide {
public:
    void OnEnterLevel(int levelAssetId) override;
    void StartGuide() override;
    void BeforeGuideFinish() override;
};

// 103: the goal panel until any tap.
class LightLevelTargetGuide final : public BaseGuide {
public:
    void OnEnterLevel(int levelAssetId) override;
    void StartGuide() override;
    void BeforeGuideFinish() override;
};

// 104: the swap of the two squares of params3, in either direction; every other swap is refused.
class SwitchSquareGuide final : public BaseGuide {
public:
    void Init(const GameDataModule::GuideData& data) override;
    void OnEnterLevel(int levelAssetId) override;
    void StartGuide() override;
    void BeforeGuideFinish() override;

private:
    std::vector<Engine::Vector2Int> _allLightSquareList;
    std::vector<Engine::Vector2Int> _handMoveSquare;
    BusListener _completeListener;
};

// 105: the double tap of the power-up on the square of params2; swaps are refused.
class ClickSquareGuide final : public BaseGuide {
public:
    void Init(const GameDataModule::GuideData& data) override;
    void OnEnterLevel(int levelAssetId) override;
    void StartGuide() override;
    void BeforeGuideFinish() override;

private:
    std::vector<Engine::Vector2Int> _allLightSquareList;
    Engine::Vector2Int _clickSquare;
    BusListener _completeListener;
};

// 401: arm the first booster of the HUD's bar (pressed for the player through the guide button).
class ClickItemInBattleGuide final : public BaseGuide {
public:
    void Init(const GameDataModule::GuideData& data) override;
    void OnEnterLevel(int levelAssetId) override;
    void StartGuide() override;
    void GuideFinish() override;

private:
    int _targetLevelId = -1;
};

// 402: use the booster of kind params1 on the square of params2; nothing else may be done meanwhile.
class UseLittleHammerInBattleGuide final : public BaseGuide {
public:
    // Matches no square: with it as the gate's only square every swap and power-up tap is refused.
    static constexpr Engine::Vector2Int kNoSquare { 2147483647, 2147483647 };

    void Init(const GameDataModule::GuideData& data) override;
    void StartGuide() override;
    void GuideFinish() override;

private:
    std::vector<Engine::Vector2Int> _allLightSquareList;
    int _targetItemType = -1;
    BusListener _useListener;
};

} // namespace HotfixModule
