#pragma once

namespace Engine {
class ComponentFactory;
}

namespace MatchCore {

// Registers the board's pooled-object components ("BaseEffect", "CoreObject") for templates.
// Called once at start-up, before any board template is instantiated.
void RegisterPoolTemplateTypes(Engine::ComponentFactory& factory);

} // namespace MatchCore
