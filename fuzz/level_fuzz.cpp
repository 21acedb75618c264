// A level file as the level controller reads it: mapped onto its record, then checked.

#include "FuzzSupport.hpp"

#include "board/data/BubbleEntityData.hpp"
#include "board/data/CarrotEntityData.hpp"
#include "board/data/CottonCandyEntityData.hpp"
#include "board/data/CrossPlankEntityData.hpp"
#include "board/data/CrossRopeEntityData.hpp"
#include "board/data/FireWorkEntityData.hpp"
#include "board/data/LevelAssetData.hpp"
#include "board/data/LevelDataChecker.hpp"
#include "board/data/MagicHatEntityData.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (Fuzz::QuietLog(), true);
    (void)quiet;
    Engine::Json::DocumentScope scope("Level_1");
    const nlohmann::json document = Engine::Json::Parse(Fuzz::Text(data, size), "Level_1");
    if (document.is_discarded())
        return 0;
    MatchCore::Data::LevelAssetData level;
    Engine::Json::ReadRecord(document, level);
    MatchCore::Data::LevelDataChecker::FindFault(level, "Level_1");
    for (const auto& field : level.Fields)
        for (const auto& square : field.LevelSquares)
            for (const auto& entity : square.EntityArr) {
                // Each blocker kind reads its own settings from the same text.
                const auto& settings = entity.AdditionalAttribute;
                settings.Load<MatchCore::Data::FireWorkEntityData>();
                settings.Load<MatchCore::Data::CottonCandyEntityData>();
                settings.Load<MatchCore::Data::MagicHatEntityData>();
                settings.Load<MatchCore::Data::CrossPlankEntityData>();
                settings.Load<MatchCore::Data::CrossRopeEntityData>();
                settings.Load<MatchCore::Data::BubbleEntityData>();
                settings.Load<MatchCore::Data::CarrotEntityData>();
            }
    return 0;
}
