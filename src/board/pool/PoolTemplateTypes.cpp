#include "board/pool/PoolTemplateTypes.hpp"

#include "board/pool/BaseEffect.hpp"
#include "board/pool/CoreObject.hpp"

namespace MatchCore {

void RegisterPoolTemplateTypes(Engine::ComponentFactory& factory)
{
    BaseEffect::RegisterTemplateType(factory);
    CoreObject::RegisterTemplateType(factory);
}

} // namespace MatchCore
