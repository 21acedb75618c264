#include "frame/render/RenderTemplateTypes.hpp"

#include "frame/render/EffectRotate.hpp"
#include "frame/render/LineRendererController.hpp"
#include "frame/render/MaterialColorChanger.hpp"
#include "frame/render/StressReceiver.hpp"

void RegisterRenderTemplateTypes(Engine::ComponentFactory& factory)
{
    StressReceiver::RegisterTemplateType(factory);
    MaterialColorChanger::RegisterTemplateType(factory);
    EffectRotate::RegisterTemplateType(factory);
    LineRendererController::RegisterTemplateType(factory);
}
