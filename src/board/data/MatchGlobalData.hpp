#pragma once

#include "board/data/PropType.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace MatchCore {

// Board constants: asset folders, layer indexes, sorting orders and scene layer names.
struct MatchGlobalData final {
    static constexpr std::string_view PREFAB_FOLDER = "MatchCorePrefabs/";
    static constexpr std::string_view BLOCK_FOLDER = "MatchCorePrefabs/Block/";
    static constexpr std::string_view FAIRY_FOLDER = "MatchCorePrefabs/Fairy/";
    static constexpr std::string_view PROP_FOLDER = "MatchCorePrefabs/Prop/";
    static constexpr std::string_view SQUARE_FOLDER = "MatchCorePrefabs/Square/";
    static constexpr std::string_view EFFECT_FOLDER_PATH = "MatchCoreEffects/";
    // Every board sprite name begins with it.
    static constexpr std::string_view RESOURSE_PREFIX = "MatchCoreAtlas_Core-";

    static constexpr std::string_view ASSET_FOLDER_PATH = "MatchCoreJsonDatas/";
    static constexpr std::string_view LEVEL_FOLDER_PATH = "MatchCoreJsonDatas/Level/";
    static constexpr std::string_view LEVEL_FILE_PATH = "Level_";
    static constexpr std::string_view BLOCK_FOLDER_PATH = "MatchCoreJsonDatas/Block/";
    static constexpr std::string_view PART_FOLDER_PATH = "MatchCoreJsonDatas/Part/";
    static constexpr std::string_view FAIRY_FOLDER_PATH = "MatchCoreJsonDatas/Fairy/";
    static constexpr std::string_view PROP_FOLDER_PATH = "MatchCoreJsonDatas/Prop/";
    // Both directly under ASSET_FOLDER_PATH.
    static constexpr std::string_view DEBUGSETTING_FILE_PATH = "DebugSettings";
    static constexpr std::string_view GAMEANIMATION_FILE_PATH = "GameAnimation";

    // A square holds one entity per layer, 0 bottommost to 4 topmost; pieces sit in the middle.
    static constexpr int MAX_ENTITY_COUNT = 5;
    static constexpr int INDEX_BOTTOMMOST = 0;
    static constexpr int INDEX_BOTTOM = 1;
    static constexpr int INDEX_MIDDLE = 2;
    static constexpr int INDEX_TOP = 3;
    static constexpr int INDEX_TOPMOST = 4;

    static constexpr int SortingOrder_Square = 0;
    static constexpr int SortingOrder_0 = 10;
    static constexpr int SortingOrder_1 = 20;
    static constexpr int SortingOrder_2 = 30;
    static constexpr int SortingOrder_3 = 40;
    static constexpr int SortingOrder_4 = 50;
    static constexpr int SortingOrder_Part = 60;
    static constexpr int SortingOrder_MoveItem = 201;
    static constexpr int SortingOrder_Effect = 600;
    static constexpr int SortingOrder_RT = 650;

    // The sorting order of an entity layer: 10 x order + 10 for the layers 0-4, 0 for any other value.
    static constexpr int GetSortingOrderByOrder(int order)
    {
        return order >= INDEX_BOTTOMMOST && order <= INDEX_TOPMOST ? 10 * order + 10 : 0;
    }

    static constexpr std::string_view LAYERMASK_EFFECT = "Item";
    static constexpr std::string_view LAYERMASK_ITEM = "Item";
    static constexpr std::string_view LAYERMASK_UI = "UI";
    static constexpr std::string_view LAYERMASK_RT = "RT";
    static constexpr std::string_view LAYERMASK_UNRENDER = "Unrender";

    // Power-up priority, lower wins; a kind not listed counts 100 (CoreTool::GetPropPriority).
    static constexpr std::array<std::pair<PropType, int>, 5> PropPriorities { {
        { PropType::Rainbow, 0 },
        { PropType::Bomb, 1 },
        { PropType::HorStrip, 2 },
        { PropType::VerStrip, 2 },
        { PropType::AirPlane, 3 },
    } };
};

} // namespace MatchCore
