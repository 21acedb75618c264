#include "board/entity/BaseFairy.hpp"

#include "board/data/DataLoader.hpp"
#include "board/entity/EntityPlacement.hpp"
#include "board/goals/LevelTargetTool.hpp"

namespace MatchCore {

bool BaseFairy::LoadData(const Data::EntityAdditionalAttribute&)
{
    std::optional<Data::FairyInfoData> record = Data::DataLoader::LoadFairy(EnumName(FairyType()));
    if (!record)
        return false;
    FairyData_ = std::move(*record);
    SetIconName(FairyData_.IconName);
    SetPrefabPath(FairyData_.PrefabName);
    SetLevelTargetType(Target::LevelTargetTool::GetLevelTargetType(FairyType()));
    return true;
}

void BaseFairy::Init(int id, Square* square)
{
    PlaceOnSquare(*this, id, square, EnumName(FairyType()));
    InitMoveable();
}

} // namespace MatchCore
