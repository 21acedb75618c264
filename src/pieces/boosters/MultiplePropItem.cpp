#include "pieces/boosters/MultiplePropItem.hpp"

#include "board/data/CoreTool.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "pieces/effects/EffectLooks.hpp"

namespace MatchCore {
namespace {

constexpr int kArrivalEffectOrder = 600;

} // namespace

void MultiplePropItem::Execute(Field& field)
{
    for (const std::shared_ptr<BaseFairy>& fairy : field.GetRandomFairysByPreItem(count_)) {
        Square* square = fairy ? fairy->square() : nullptr;
        if (!square)
            continue;
        const PropType kind = propType_ == PropType::HorStrip ? CoreTool::RandomStrip() : propType_;
        const std::shared_ptr<BaseProp> prop = square->ChangeFairyType(kind, false);
        if (!prop)
            continue;
        prop->PlayGeneratedAnim();
        ShowEffectAt(
            "daoju_jianglin", MatchGlobalData::LAYERMASK_ITEM, kArrivalEffectOrder, EntityPosition(*prop));
    }
    Finish();
}

} // namespace MatchCore
