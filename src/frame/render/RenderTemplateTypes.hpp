#pragma once

namespace Engine {
class ComponentFactory;
}

// Registers the render helpers that effect templates carry: StressReceiver,
// MaterialColorChanger, EffectRotate, LineRendererController. Called once at start-up.
void RegisterRenderTemplateTypes(Engine::ComponentFactory& factory);
