#pragma once

namespace Engine {
class ComponentFactory;
}

namespace MatchCore {

// Registers the board's template components ("BaseEffect", "CoreObject", "SampleEffectButler",
// "TouchArea", "UVAnimator").
// Called once at start-up, before any board template is instantiated.
void RegisterBoardTemplateTypes(Engine::ComponentFactory& factory);

} // namespace MatchCore
