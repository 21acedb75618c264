#include "board/pool/BoardTemplateTypes.hpp"

#include "board/effects/SampleEffectButler.hpp"
#include "board/effects/UVAnimator.hpp"
#include "board/input/TouchArea.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/pool/CoreObject.hpp"
#include "board/show/SetBackground.hpp"

namespace MatchCore {

void RegisterBoardTemplateTypes(Engine::ComponentFactory& factory)
{
    BaseEffect::RegisterTemplateType(factory);
    CoreObject::RegisterTemplateType(factory);
    SampleEffectButler::RegisterTemplateType(factory);
    TouchArea::RegisterTemplateType(factory);
    UVAnimator::RegisterTemplateType(factory);
    SetBackground::RegisterTemplateType(factory);
}

} // namespace MatchCore
