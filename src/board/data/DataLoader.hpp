#pragma once

#include "board/data/BlockInfoData.hpp"
#include "board/data/DebugSettingData.hpp"
#include "board/data/FairyInfoData.hpp"
#include "board/data/GameAnimationData.hpp"
#include "board/data/LevelAssetData.hpp"
#include "board/data/PartInfoData.hpp"
#include "board/data/PropInfoData.hpp"

#include <optional>
#include <string_view>

namespace MatchCore::Data {

// Reads the board's text assets under "MatchCoreJsonDatas/" into their records. Level and setting
// files are read again on every call. Kind records are read once per Runtime and shared: the
// first ask for any of them reads the record of every kind the kind enumerations name, so no
// file is opened for a kind while a level plays. Keys missing from a file keep the record's
// defaults; a value of the wrong type is logged with the file and key and keeps its default.
// Main thread only.
class DataLoader final {
public:
    // The level file "MatchCoreJsonDatas/Level/Level_" + asset id. None (logged) when the file is
    // missing or is not a JSON object. A spawn-table list out of FailedCount order is logged.
    static std::optional<LevelAssetData> LoadLevel(int level);

    // The record of one kind by its enumeration name ("Red", "Bomb", ...), shared for the rest of
    // the run; null when the file is missing or malformed (logged on every ask).
    static const BlockInfoData* BlockRecord(std::string_view name);
    static const PartInfoData* PartRecord(std::string_view name);
    static const FairyInfoData* FairyRecord(std::string_view name);
    static const PropInfoData* PropRecord(std::string_view name);
    // Reads the record of every kind the enumerations name again, for when their files changed
    // during the run (tests do that). Records handed out before stay where they are.
    static void ReadKindRecordsAgain();
    // The same records as copies; none (logged) when the file is missing or malformed.
    static std::optional<BlockInfoData> LoadBlock(std::string_view name);
    static std::optional<PartInfoData> LoadPart(std::string_view name);
    static std::optional<FairyInfoData> LoadFairy(std::string_view name);
    static std::optional<PropInfoData> LoadProp(std::string_view name);

#ifdef NDEBUG
    static constexpr bool kDebugSwitchesAllowed = false;
#else
    static constexpr bool kDebugSwitchesAllowed = true;
#endif

    // "MatchCoreJsonDatas/DebugSettings" and "MatchCoreJsonDatas/GameAnimation"; a missing or
    // malformed file is logged and gives the defaults. In release builds the developer switches
    // UnlimitedItem, InfiniteLimit, DoubleClickDestoryItem and IgnoreCheckWinOrLose are forced off.
    static DebugSettingData LoadDebugSettingData();
    static MatchCore::GameAnimationData LoadGameAnimationData();
};

} // namespace MatchCore::Data
