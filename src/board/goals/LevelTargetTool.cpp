#include "board/goals/LevelTargetTool.hpp"

#include "board/data/DataLoader.hpp"

namespace MatchCore::Target {

MatchCore::LevelTargetType LevelTargetTool::GetLevelTargetType(FairyType kind)
{
    return GetLevelTargetType(EnumName(kind));
}

MatchCore::LevelTargetType LevelTargetTool::GetLevelTargetType(PropType kind)
{
    return GetLevelTargetType(EnumName(kind));
}

MatchCore::LevelTargetType LevelTargetTool::GetLevelTargetType(BlockType kind)
{
    return GetLevelTargetType(EnumName(kind));
}

MatchCore::LevelTargetType LevelTargetTool::GetLevelTargetType(std::string_view name)
{
    return EnumParse<MatchCore::LevelTargetType>(name).value_or(MatchCore::LevelTargetType::None);
}

bool LevelTargetTool::IsFairyTarget(MatchCore::LevelTargetType kind)
{
    const int value = static_cast<int>(kind);
    return value > 0 && value <= 7;
}

bool LevelTargetTool::IsPropTarget(MatchCore::LevelTargetType kind)
{
    const int value = static_cast<int>(kind);
    return value >= 8 && value <= 12;
}

bool LevelTargetTool::IsBlockTarget(MatchCore::LevelTargetType kind)
{
    const int value = static_cast<int>(kind);
    return value > 100 && value < 120;
}

std::map<MatchCore::LevelTargetType, int> LevelTargetTool::GetTargetDataForUI(int levelAssetId)
{
    std::map<MatchCore::LevelTargetType, int> totals;
    const std::optional<Data::LevelAssetData> level = Data::DataLoader::LoadLevel(levelAssetId);
    if (!level)
        return totals;
    for (const auto& field : level->Fields)
        for (const auto& target : field.LevelTargetDatas)
            totals[target.LevelTargetType()] += target.TargetCount;
    return totals;
}

} // namespace MatchCore::Target
