/*
 * Show copies the argument into the fields, RefreshImage turns the kind into a sprite name and a
 * number, and RefreshUI writes both to the parts that GetChild looked up. A part that was not
 * found is skipped, so the other half of the cell still updates. PackageDataConvertor stands apart
 * from any instance: it builds the arguments that Show later takes one by one.
 */
#include "ui/RewardWidget.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "frame/data/BuffDataSet.hpp"
#include "frame/data/GameDataCache.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/ItemDataSet.hpp"
#include "frame/data/PackageDataSet.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/runtime/LogManager.hpp"

namespace HotfixModule {

void RewardWidget::GetChild()
{
    UIWidget::GetChild();
    _rewardImage = FindChild<Engine::UI::Image>("RewardImage");
    _rewardText = FindChild<Engine::UI::Text>("RewardText");
}

void RewardWidget::Show(std::any data)
{
    UIWidget::Show(data);
    // The pointer form of any_cast gives null on a wrong type instead of throwing. The type must
    // match exactly, so a pointer to a RewardWidgetArg is refused too, and the cell then keeps its
    // previous reward.
    const auto* arg = std::any_cast<RewardWidgetArg>(&data);
    if (!arg) {
        LogManager::LogError("RewardWidget: the data is not a RewardWidgetArg");
        return;
    }
    _index = arg->index;
    _RewardType = arg->RewardType;
    _rewardCound = arg->RewardCount;
    RefreshImage();
}

void RewardWidget::Hide()
{
    IsVisible(false);
}

void RewardWidget::RefreshImage()
{
    const std::string count = std::to_string(_rewardCound);
    switch (_RewardType) {
    case 1:
        return RefreshUI("CommonUI_CommonUI-icn15", count);
    case 2:
        return RefreshUI("MatchCoreAtlas_Core-ItemIcon_icn_05", count);
    case 3:
        return RefreshUI("MatchCoreAtlas_Core-ItemIcon_icn_life", count);
    case 4:
        return RefreshUI("MatchCoreAtlas_Core-ItemIcon_icn_10", count);
    default:
        break;
    }
    // Tested before the buff range, because item kinds are also at least 100. Kind 1007 is item 7
    // and kind 107 is buff 7; a buff id must stay below 900 to be told from an item.
    if (_RewardType >= 1000) {
        const auto* item
            = GameDataModule::GameDataCache::GetDataSet<GameDataModule::ItemDataSet>().GetItemDataByID(
                _RewardType - 1000);
        if (!item)
            LogManager::LogError("RewardWidget: no item " + std::to_string(_RewardType - 1000));
        return RefreshUI(item ? item->icon : std::string(), count);
    }
    if (_RewardType >= 100) {
        const auto* buff
            = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::BuffDataSet>().GetBuffDataByID(
                _RewardType - 100);
        if (!buff)
            LogManager::LogError("RewardWidget: no buff " + std::to_string(_RewardType - 100));
        // An unknown buff falls back to the plain count with no picture.
        return RefreshUI(buff ? buff->icon : std::string(), buff ? std::to_string(buff->duration) : count);
    }
}

void RewardWidget::RefreshUI(const std::string& icon, const std::string& count)
{
    if (Engine::UI::Image* image = _rewardImage.Get())
        image->SetSprite(icon.empty() ? nullptr : AtlasManager::LoadSprite(icon));
    if (Engine::UI::Text* text = _rewardText.Get())
        text->SetText(count);
}

std::vector<RewardWidgetArg> RewardWidget::PackageDataConvertor(const GameDataModule::PackageData& package)
{
    std::vector<RewardWidgetArg> cells;
    // The cell number is taken from the size before the push, so the first cell gets 1.
    const auto add = [&](int type, int count) {
        if (static_cast<int>(cells.size()) >= kMaxCells) {
            LogManager::LogError("配表错误奖励超过六种，错误礼包ID = " + std::to_string(package.id));
            return;
        }
        cells.push_back({ static_cast<int>(cells.size()) + 1, type, count });
    };
    if (package.diamond != 0)
        add(1, package.diamond);
    if (package.coin != 0)
        add(2, package.coin);
    if (package.life != 0)
        add(3, package.life);
    if (package.star != 0)
        add(4, package.star);
    // Ids and counts pair by position, and an id without a count still gets a cell: ids {3, 5}
    // with counts {2} give kinds 103 with 2 and 105 with 0.
    for (size_t i = 0; i < package.buffIdList.size(); ++i)
        add(100 + package.buffIdList[i], i < package.buffCountList.size() ? package.buffCountList[i] : 0);
    for (size_t i = 0; i < package.itemIdList.size(); ++i)
        add(1000 + package.itemIdList[i], i < package.itemNumList.size() ? package.itemNumList[i] : 0);
    return cells;
}

} // namespace HotfixModule
