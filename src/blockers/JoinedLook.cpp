/*
 * Draws a block as four quarters whose sprites join up with neighbouring blocks. Find collects
 * four renderers per quarter, Show gives them sprites for the chosen tiles and borders, and
 * SetOrders stacks them. FindNeighbours supplies the flags from which the caller chooses the
 * tiles. The renderers must be found first, since empty references are skipped silently.
 */
#include "blockers/JoinedLook.hpp"

#include "board/effects/SpriteManager.hpp"
#include "board/entity/BaseBlock.hpp"
#include "board/field/Square.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/tools/TransformExt.hpp"

namespace MatchCore {
namespace {

Engine::SpriteRenderer* FindRenderer(Engine::Transform& root, const std::string& name, int& missing)
{
    Engine::Transform* child = TransformExt::FindTransform(root, name);
    Engine::SpriteRenderer* renderer
        = child ? child->gameObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
    if (!renderer)
        ++missing;
    return renderer;
}

// The sprite is loaded only for a visible tile; a hidden one keeps its old sprite until it is
// shown again.
void ShowOn(const Engine::ComponentRef<Engine::SpriteRenderer>& ref, const std::string& sprite, bool visible)
{
    Engine::SpriteRenderer* renderer = ref.Get();
    if (!renderer)
        return;
    renderer->gameObject().SetActive(visible);
    if (visible)
        renderer->SetSprite(SpriteManager::Instance().LoadSprite(sprite));
}

void OrderOn(const Engine::ComponentRef<Engine::SpriteRenderer>& ref, int order)
{
    if (Engine::SpriteRenderer* renderer = ref.Get())
        renderer->SetSortingOrder(order);
}

} // namespace

// Returns how many of the sixteen renderers were not found, for the caller to report. A null root
// counts as all sixteen, four per quarter.
int JoinedLook::Find(Engine::Transform* root)
{
    int missing = 0;
    for (std::size_t q = 0; q < 4; ++q) {
        const std::string quarter(kQuarterNames[q]);
        if (!root) {
            missing += 4;
            continue;
        }
        floorTiles_[q] = FindRenderer(*root, quarter + "_floor", missing);
        tiles_[q] = FindRenderer(*root, quarter, missing);
        floorBorders_[q] = FindRenderer(*root, "Border_" + quarter + "_floor", missing);
        borders_[q] = FindRenderer(*root, "Border_" + quarter, missing);
    }
    return missing;
}

// The tile pieces are always shown, while the border pieces of a quarter appear together when its
// flag is set. For icon X and tile T the names are X_floor_T and X_T.
void JoinedLook::Show(std::string_view iconName, const JoinedQuarters& quarters) const
{
    const std::string icon(iconName);
    for (std::size_t q = 0; q < 4; ++q) {
        const std::string tile(quarters.tiles[q]);
        ShowOn(floorTiles_[q], icon + "_floor_" + tile, true);
        ShowOn(tiles_[q], icon + "_" + tile, true);
        const std::string border = "border_" + std::string(kQuarterNames[q]);
        ShowOn(floorBorders_[q], icon + "_floor_" + border, quarters.borders[q]);
        ShowOn(borders_[q], icon + "_" + border, quarters.borders[q]);
    }
}

// Uses start to start + 3, shared by the four quarters, so every floor tile lies under every
// border. Callers that draw above have to begin at start + 4.
void JoinedLook::SetOrders(int start) const
{
    for (std::size_t q = 0; q < 4; ++q) {
        OrderOn(floorTiles_[q], start);
        OrderOn(tiles_[q], start + 1);
        OrderOn(floorBorders_[q], start + 2);
        OrderOn(borders_[q], start + 3);
    }
}

// The order is fixed: left, right, top, bottom, then the corners left-top, right-top, left-bottom,
// right-bottom. FindNeighbours relies on it, and entries may be null.
std::array<Square*, 8> JoinedLook::Around(const Square& square)
{
    return { square.GetNeighborLeft(), square.GetNeighborRight(), square.GetNeighborTop(),
        square.GetNeighborBottom(), square.GetNeighborLeftTop(), square.GetNeighborRightTop(),
        square.GetNeighborLeftBottom(), square.GetNeighborRightBottom() };
}

JoinedNeighbours JoinedLook::FindNeighbours(
    const Square& square, int order, const std::function<bool(const BaseBlock&)>& joins)
{
    const std::array<Square*, 8> around = Around(square);
    std::array<bool, 8> flags {};
    for (std::size_t i = 0; i < 8; ++i) {
        const std::shared_ptr<CoreEntity> entity = around[i] ? around[i]->GetEntityByIndex(order) : nullptr;
        // The cast of a null entity gives null, so an absent square, an empty index and an entity
        // that is no block all count as not joined.
        const auto* block = dynamic_cast<const BaseBlock*>(entity.get());
        flags[i] = block && joins(*block);
    }
    // Filled by position, so the fields of JoinedNeighbours must follow the order of Around.
    return { flags[0], flags[1], flags[2], flags[3], flags[4], flags[5], flags[6], flags[7] };
}

} // namespace MatchCore
