/*
 * Makes the touch marker available to templates by registering it with the component factory.
 */
#include "board/input/TouchArea.hpp"

#include "engine/templates/ComponentFactory.hpp"

namespace MatchCore {

void TouchArea::RegisterTemplateType(Engine::ComponentFactory& factory)
{
    factory.Register<TouchArea>("TouchArea");
}

} // namespace MatchCore
