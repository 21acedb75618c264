#include "board/entity/BaseProp.hpp"

#include "board/data/DataLoader.hpp"
#include "board/entity/EntityPlacement.hpp"
#include "board/goals/LevelTargetTool.hpp"

namespace MatchCore {

bool BaseProp::LoadData(const Data::EntityAdditionalAttribute&)
{
    std::optional<Data::PropInfoData> record = Data::DataLoader::LoadProp(EnumName(PropType()));
    if (!record)
        return false;
    PropData_ = std::move(*record);
    SetIconName(PropData_.IconName);
    SetPrefabPath(PropData_.PrefabName);
    SetLevelTargetType(Target::LevelTargetTool::GetLevelTargetType(PropType()));
    return true;
}

void BaseProp::Init(int id, Square* square)
{
    PlaceOnSquare(*this, id, square, EnumName(PropType()));
    InitMoveable();
}

} // namespace MatchCore
