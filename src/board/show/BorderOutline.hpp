#pragma once

#include <string_view>

namespace Engine {
class SpriteRenderer;
class Transform;
} // namespace Engine

namespace MatchCore {

class Square;

// The outline pieces of one square: four corner renderers (children "TopLeft", "TopRight",
// "BottomLeft", "BottomRight" of the square's object) showing where the board meets empty space.
// A real square outlines the board's outer edges; a hole outlines its own corners between board
// squares. Made by the square for one SetOutline; the renderers belong to the square's object.
class BorderOutline final {
public:
    // Finds the four corners (names compared without case) and hides them. A square without an
    // object, or a template without a corner, leaves that corner out.
    explicit BorderOutline(Square& square);

    // Deactivates the four corner objects.
    void Hide();
    // The board sprite `spriteName` on `renderer`, whose object is then activated.
    void SetSprite(Engine::SpriteRenderer* renderer, std::string_view spriteName);
    // Chooses the corner sprites from the eight neighbours; a neighbour off the board or a hole
    // counts as empty. Corners no rule names stay hidden.
    void SetOutline();

private:
    Square* _square;
    Engine::Transform* _squareTF = nullptr;
    Engine::SpriteRenderer* _topLeftRender = nullptr;
    Engine::SpriteRenderer* _topRightRender = nullptr;
    Engine::SpriteRenderer* _bottomLeftRender = nullptr;
    Engine::SpriteRenderer* _bottomRightRender = nullptr;
};

} // namespace MatchCore
