#pragma once

#include "engine/scene/Component.hpp"

namespace Engine {
class ComponentFactory;
}

namespace MatchCore {

// The component on each square's collider object that tells the board input which square was
// touched: the square's board position, set when the square is made.
class TouchArea final : public Engine::Component {
public:
    int Row = 0;
    int Col = 0;

    void SetPos(int col, int row)
    {
        Col = col;
        Row = row;
    }

    // Registers "TouchArea" for templates; it has no fields.
    static void RegisterTemplateType(Engine::ComponentFactory& factory);
};

} // namespace MatchCore
