#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "ui/UIWidget.hpp"

#include <string>
#include <vector>

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace GameDataModule {
struct PackageData;
}

namespace HotfixModule {

// One reward of a package: its cell number from 1, its kind (1 diamonds, 2 coins, 3 lives,
// 4 stars, 100 + buff id, 1000 + item id) and its count.
struct RewardWidgetArg {
    int index = 0;
    int RewardType = 0;
    int RewardCount = 0;
};

// One reward cell ("UIPrefabs/RewardWidget"): the reward's picture "RewardImage" and its number
// "RewardText" (a buff shows its duration). Main thread only.
class RewardWidget final : public UIWidget {
public:
    static constexpr const char* WidgetName = "RewardWidget";
    // Cells a package fills at most.
    static constexpr int kMaxCells = 6;

    // `data`: a RewardWidgetArg.
    void Show(std::any data) override;
    void Hide() override;

    // The cells of a package in showing order: diamonds, coins, lives, stars (each when not 0),
    // then its buffs and its items in list order. Rewards beyond six cells are left out, each
    // logged with the package id.
    static std::vector<RewardWidgetArg> PackageDataConvertor(const GameDataModule::PackageData& package);

protected:
    void GetChild() override;

private:
    void RefreshImage();
    void RefreshUI(const std::string& icon, const std::string& count);

    int _index = 0;
    int _RewardType = 0;
    int _rewardCound = 0;
    Engine::ComponentRef<Engine::UI::Image> _rewardImage;
    Engine::ComponentRef<Engine::UI::Text> _rewardText;
};

} // namespace HotfixModule
