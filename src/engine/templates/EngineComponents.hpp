#pragma once

namespace Engine {

class ComponentFactory;

// Registers every component type the engine itself provides (renderers, cameras, colliders, the
// interface toolkit, animation and effects), so any template can carry them.
void RegisterEngineComponents(ComponentFactory& factory);

} // namespace Engine
