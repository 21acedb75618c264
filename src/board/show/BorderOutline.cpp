/*
 * Each corner of a board square depends on three neighbours: the two sides that meet there and the
 * diagonal between them. The constructor looks up the corner renderers and hides them, SetOutline
 * turns the neighbours into sprite names, and SetSprite shows the chosen piece. SetOutline only
 * switches corners on, so it relies on the hide that came before it.
 */
#include "board/show/BorderOutline.hpp"

#include "board/effects/SpriteManager.hpp"
#include "board/field/Square.hpp"
#include "board/pool/CoreObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/tools/Tools.hpp"

namespace MatchCore {
namespace {

// The null test has to come first, since a position off the board has no square to ask.
bool IsEmpty(const Square* neighbour)
{
    return !neighbour || neighbour->IsNull();
}

} // namespace

BorderOutline::BorderOutline(Square& square)
    : _square(&square)
{
    MatchCore::CoreObject* object = square.CoreObject();
    // The renderers keep their null defaults here, so Hide and SetOutline show and change nothing.
    if (!object)
        return;
    _squareTF = &object->transform();
    _topLeftRender = Tools::FindComponent<Engine::SpriteRenderer>(*_squareTF, "TopLeft");
    _topRightRender = Tools::FindComponent<Engine::SpriteRenderer>(*_squareTF, "TopRight");
    _bottomLeftRender = Tools::FindComponent<Engine::SpriteRenderer>(*_squareTF, "BottomLeft");
    _bottomRightRender = Tools::FindComponent<Engine::SpriteRenderer>(*_squareTF, "BottomRight");
    Hide();
}

void BorderOutline::Hide()
{
    for (Engine::SpriteRenderer* corner :
        { _topLeftRender, _topRightRender, _bottomLeftRender, _bottomRightRender })
        if (corner)
            corner->gameObject().SetActive(false);
}

void BorderOutline::SetSprite(Engine::SpriteRenderer* renderer, std::string_view spriteName)
{
    if (!renderer)
        return;
    renderer->SetSprite(SpriteManager::Instance().LoadSprite(spriteName));
    renderer->gameObject().SetActive(true);
}

void BorderOutline::SetOutline()
{
    const Square& s = *_square;
    const bool leftTop = IsEmpty(s.GetNeighborLeftTop());
    const bool top = IsEmpty(s.GetNeighborTop());
    const bool rightTop = IsEmpty(s.GetNeighborRightTop());
    const bool left = IsEmpty(s.GetNeighborLeft());
    const bool right = IsEmpty(s.GetNeighborRight());
    const bool leftBottom = IsEmpty(s.GetNeighborLeftBottom());
    const bool bottom = IsEmpty(s.GetNeighborBottom());
    const bool rightBottom = IsEmpty(s.GetNeighborRightBottom());

    // A hole looks at its four sides and ignores the diagonals. Filled squares on its left and top
    // give the top left inside piece, and a hole closed in on all four sides shows four pieces.
    if (s.IsNull()) {
        if (!left && !top)
            SetSprite(_topLeftRender, "square_inside_topleft");
        if (!right && !top)
            SetSprite(_topRightRender, "square_inside_topright");
        if (!left && !bottom)
            SetSprite(_bottomLeftRender, "square_inside_bottomleft");
        if (!right && !bottom)
            SetSprite(_bottomRightRender, "square_inside_bottomright");
        return;
    }
    // One rule per corner at most: the rounded corner first, then the straight pieces.
    if (top && leftTop && left)
        SetSprite(_topLeftRender, "square_outside_topleft");
    else if (top && leftTop)
        SetSprite(_topLeftRender, "square_outside_top1");
    else if (left && leftTop)
        SetSprite(_topLeftRender, "square_outside_left1");

    // The three-way test must come first because it also satisfies both straight tests. With top
    // and right top empty but right filled, the edge runs on along the right neighbour and top2 is
    // drawn. With top and right empty but right top filled, no rule matches and the corner stays
    // hidden.
    if (rightTop && top && right)
        SetSprite(_topRightRender, "square_outside_topright");
    else if (top && rightTop)
        SetSprite(_topRightRender, "square_outside_top2");
    else if (right && rightTop)
        SetSprite(_topRightRender, "square_outside_right1");

    // An empty diagonal alone draws nothing here. If it is a hole, its own SetOutline finds this
    // square's left neighbour above it and the bottom neighbour to its right, both filled, and
    // draws its top right inside piece.
    if (leftBottom && left && bottom)
        SetSprite(_bottomLeftRender, "square_outside_bottomleft");
    else if (left && leftBottom)
        SetSprite(_bottomLeftRender, "square_outside_left2");
    else if (bottom && leftBottom)
        SetSprite(_bottomLeftRender, "square_outside_bottom1");

    if (bottom && right && rightBottom)
        SetSprite(_bottomRightRender, "square_outside_bottomright");
    else if (bottom && rightBottom)
        SetSprite(_bottomRightRender, "square_outside_bottom2");
    else if (right && rightBottom)
        SetSprite(_bottomRightRender, "square_outside_right2");
}

} // namespace MatchCore
