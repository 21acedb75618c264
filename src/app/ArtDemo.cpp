/*
 * Builds a fixed demo level from atlas sprites, with board and interface but no game logic. The
 * constructor creates two cameras, the background and the board as scene objects; the interface
 * has no objects and is queued by DrawInterface from a render hook, which the destructor removes.
 * Board squares count columns from the left and rows from the bottom, and one table of holes
 * decides both which squares get tiles and where the outline runs.
 */
#include "app/ArtDemo.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/LayerMask.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Layers.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "frame/render/AtlasManager.hpp"

#include <set>
#include <string>
#include <utility>

namespace App {
namespace {

using namespace Engine;

constexpr int kColumns = 7;
constexpr int kRows = 8;
constexpr float kSquare = 0.72f; // board scale: squares are one unit in the board's space
// Column and row pairs: the two top corners and two squares in the middle column.
const std::set<std::pair<int, int>> kHoles { { 0, 7 }, { 6, 7 }, { 3, 3 }, { 3, 4 } };
const char* const kColours[] = { "hong", "lan", "huang", "fen", "lv", "cheng" };

std::shared_ptr<const Sprite> Core(const std::string& name)
{
    return AtlasManager::LoadSprite("MatchCoreAtlas_Core-" + name);
}
std::shared_ptr<const Sprite> Ui(const std::string& name)
{
    return AtlasManager::LoadSprite("UIAtlas_Common-" + name);
}

SpriteRenderer* Place(GameObject* parent, const std::string& name, std::shared_ptr<const Sprite> sprite,
    Vector2 at, int order, float rotation = 0.f)
{
    GameObject* object = SceneGraph::Instance().CreateGameObject(name, parent);
    object->SetLayer(Layers::kItem);
    // The position is local to the parent, so under the scaled board a step of 1 is 0.72 in the
    // world.
    object->transform().SetLocalPosition({ at.x, at.y, 0.f });
    object->transform().SetLocalRotation(rotation);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSortingOrder(order);
    return renderer;
}

bool Empty(int c, int r)
{
    // Squares beyond the grid count as holes, so OutlineOf can ask for neighbours at -1 or
    // kColumns and needs no special case at the board's edge.
    return c < 0 || r < 0 || c >= kColumns || r >= kRows || kHoles.count({ c, r });
}

// The outline piece of each corner of a square, by the board's outline rules.
std::vector<std::pair<std::string, Vector2>> OutlineOf(int c, int r)
{
    std::vector<std::pair<std::string, Vector2>> pieces;
    bool top = Empty(c, r + 1), bottom = Empty(c, r - 1), left = Empty(c - 1, r), right = Empty(c + 1, r);
    bool lt = Empty(c - 1, r + 1), rt = Empty(c + 1, r + 1), lb = Empty(c - 1, r - 1),
         rb = Empty(c + 1, r - 1);
    const Vector2 tl { -0.5f, 0.5f }, tr { 0.5f, 0.5f }, bl { -0.5f, -0.5f }, br { 0.5f, -0.5f };
    // A hole gets an inside corner where both sides meeting there are filled. Hole (3, 3) has
    // another hole above it and filled squares left, right and below, so it gets only the two
    // bottom corners.
    if (Empty(c, r)) {
        if (!left && !top)
            pieces.push_back({ "square_inside_topleft", tl });
        if (!right && !top)
            pieces.push_back({ "square_inside_topright", tr });
        if (!left && !bottom)
            pieces.push_back({ "square_inside_bottomleft", bl });
        if (!right && !bottom)
            pieces.push_back({ "square_inside_bottomright", br });
        return pieces;
    }
    std::set<int> used; // 0 tl, 1 tr, 2 bl, 3 br: at most one rule per corner
    auto rule = [&](bool when, int corner, const char* sprite, Vector2 at) {
        // The condition is tested before the insert, so a rule that does not apply leaves its
        // corner free for a later one.
        if (when && used.insert(corner).second)
            pieces.push_back({ sprite, at });
    };
    // An outer corner needs both sides and the diagonal between them empty. Square (0, 0) gets
    // square_outside_bottomleft here, then square_outside_left1 and square_outside_bottom2 from
    // the rules below; its top right corner has only filled neighbours and gets nothing.
    rule(top && lt && left, 0, "square_outside_topleft", tl);
    rule(rt && top && right, 1, "square_outside_topright", tr);
    rule(lb && left && bottom, 2, "square_outside_bottomleft", bl);
    rule(bottom && right && rb, 3, "square_outside_bottomright", br);
    // From here on the rules cover straight edges: one side and the diagonal are empty while the
    // other side is filled.
    rule(top && lt && !left, 0, "square_outside_top1", tl);
    rule(top && rt && !right, 1, "square_outside_top2", tr);
    rule(left && lt && !top, 0, "square_outside_left1", tl);
    rule(left && lb && !bottom, 2, "square_outside_left2", bl);
    rule(bottom && lb && !left, 2, "square_outside_bottom1", bl);
    rule(bottom && rb && !right, 3, "square_outside_bottom2", br);
    rule(right && rt && !top, 1, "square_outside_right1", tr);
    rule(right && rb && !bottom, 3, "square_outside_right2", br);
    return pieces;
}

} // namespace

ArtDemo::ArtDemo()
{
    SceneGraph& scene = SceneGraph::Instance();
    GameObject* mainObject = scene.CreateGameObject("MainCamera");
    mainObject->transform().SetLocalPosition({ 0.f, 0.f, -10.f });
    auto* main = mainObject->AddComponent<Camera>();
    main->cullingMask = 0x6100;
    main->backgroundColor = { 0.1f, 0.1f, 0.2f, 1.f };
    auto* ui = scene.CreateGameObject("UICamera")->AddComponent<Camera>();
    ui->renderType = Camera::RenderType::Overlay;
    ui->cullingMask = LayerMask::Bit(Layers::kUI);
    main->MoveToEndOfStack(*ui);

    // The background fills the camera's height, as the level's background does.
    if (auto atlas = AtlasManager::LoadSpriteAtlas("MatchCoreAtlas/MatchCoreAtlas_Background")) {
        auto sprite = atlas->GetSprite("1");
        SpriteRenderer* bg = Place(nullptr, "Background", sprite, { 0.f, 0.f }, -100);
        if (sprite) {
            // Divides half the camera's height by half the sprite's height in units. With an
            // orthographicSize of 5, a sprite 2000 pixels high at 100 pixels per unit is 10 units
            // to each side of its middle, so k is 0.5. Using k for both axes keeps the
            // proportions.
            float k = main->orthographicSize / (sprite->rect.height / sprite->pixelsPerUnit * 0.5f);
            bg->transform().SetLocalScale({ k, k, 1.f });
        }
    }
    BuildBoard();
    // The hook holds a raw this, so it must not outlive the object; hook_ is kept for the
    // destructor to remove it.
    hook_ = FrameHooks::Instance().Add(FramePhase::Render, 0, [this] { DrawInterface(); });
}

ArtDemo::~ArtDemo()
{
    FrameHooks::Instance().Remove(hook_);
}

void ArtDemo::BuildBoard()
{
    GameObject* board = SceneGraph::Instance().CreateGameObject("Field");
    board->transform().SetLocalScale({ kSquare, kSquare, 1.f });
    // Centres the grid on x and sets it slightly below the middle: 7 columns give -3 * 0.72 =
    // -2.16, and 8 rows give -3.5 * 0.72 - 0.1 = -2.62. The offset is multiplied by kSquare
    // because the board's own position is not affected by its scale.
    board->transform().SetLocalPosition(
        { -(kColumns - 1) * 0.5f * kSquare, -(kRows - 1) * 0.5f * kSquare - 0.1f, 0.f });
    const char* powerUps[]
        = { "prop_zhadan", "prop_hengxiang", "prop_shuxiang", "prop_feiji", "prop_caihong" };
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            Vector2 at { static_cast<float>(c), static_cast<float>(r) };
            for (const auto& [sprite, corner] : OutlineOf(c, r))
                Place(board, sprite, Core(sprite), at + corner, 5);
            // Comes after the outline loop because holes have inside corners to draw, but neither
            // tile nor piece.
            if (Empty(c, r))
                continue;
            Place(board, "Tile", Core((c + r) % 2 ? "item_spot_01" : "item_spot_02"), at, 10);
            // Spreads the colours in a fixed pattern; the last % 6 keeps the index within
            // kColours. Column 4, row 2 gives 8 + 6 + 3 = 17, so index 5, which is cheng.
            std::string piece = "fairy_" + std::string(kColours[(c * 2 + r * 3 + (c * r) % 5) % 6]);
            // Row 1 shows the power-ups in place of fairies; columns 1 to 5 map to the five
            // entries of powerUps, so the bounds and the array must change together.
            if (r == 1 && c >= 1 && c <= 5)
                piece = powerUps[c - 1];
            Place(board, piece, Core(piece), at, 30);
        }
    }
    // Half coordinates put an obstacle on the border between squares: y 5.5 lies between rows 5
    // and 6, and x 4.5 between columns 4 and 5. Order 60 keeps them above the pieces at 30.
    Place(board, "Plank", Core("wall_plank_3"), { 1.f, 5.5f }, 60);
    Place(board, "Plank", Core("wall_plank_1"), { 2.f, 5.5f }, 60);
    Place(board, "Rope", Core("wall_rope"), { 4.5f, 3.f }, 60, 90.f);
}

void ArtDemo::DrawInterface()
{
    DrawList& list = RenderSystem::Instance().Frame();
    // Queues one interface sprite in screen space; the rectangle is x, y, width and height, with y
    // growing upwards.
    auto quad = [&](std::shared_ptr<const Sprite> sprite, Rect rect, int order, bool sliced = false,
                    Rect uv = { 0.f, 0.f, 1.f, 1.f }) {
        DrawItem item;
        item.space = DrawSpace::Screen;
        item.layer = Layers::kUI;
        item.sortingOrder = order;
        QuadShape shape { std::move(sprite), rect, uv, sliced };
        item.shape = shape;
        list.Add(std::move(item));
    };
    auto text = [&](std::string s, Rect rect, float size, Color color,
                    TextAnchor anchor = TextAnchor::MiddleCenter) {
        DrawItem item;
        item.space = DrawSpace::Screen;
        item.layer = Layers::kUI;
        // Above the quads, whose orders go up to 3; the shadow at 9 fits between them and the
        // label.
        item.sortingOrder = 10;
        item.color = color;
        item.shape = TextShape { std::move(s), size, rect, anchor, false };
        // A soft shadow under every label keeps it readable on any picture.
        DrawItem shadow = item;
        shadow.sortingOrder = 9;
        shadow.color = { 0.08f, 0.05f, 0.25f, 0.75f };
        shadow.transform = Affine2::Translate({ 0.f, -4.f });
        list.Add(std::move(shadow));
        // Moved only now, since the shadow is a copy of the finished item and had to be taken
        // first.
        list.Add(std::move(item));
    };
    const Color white = Color::White();

    // Top: level panel with moves, goals and the score bar.
    quad(Ui("panel"), { 30.f, 1560.f, 1020.f, 330.f }, 0, true);
    quad(Ui("panel_header"), { 300.f, 1810.f, 480.f, 100.f }, 2, true);
    text("Level 12  第12关", { 300.f, 1818.f, 480.f, 90.f }, 50.f, white);
    quad(Ui("panel_inset"), { 70.f, 1600.f, 230.f, 200.f }, 1, true);
    text("Moves", { 70.f, 1730.f, 230.f, 60.f }, 40.f, { 0.45f, 0.3f, 0.15f, 1.f });
    text("25", { 70.f, 1610.f, 230.f, 120.f }, 96.f, { 0.9f, 0.35f, 0.2f, 1.f });
    const char* goals[] = { "fairy_hong", "fairy_lan", "fairy_huang" };
    const char* counts[] = { "18", "12", "✓" };
    for (int i = 0; i < 3; ++i) {
        // Goals start at 330, 480 and 630; the last ends at 740, clear of the score bar at 790.
        float x = 330.f + i * 150.f;
        quad(Core(goals[i]), { x, 1665.f, 110.f, 110.f }, 2);
        text(counts[i], { x, 1610.f, 110.f, 60.f }, 44.f, { 0.3f, 0.22f, 0.5f, 1.f });
    }
    quad(Ui("bar_bg"), { 790.f, 1690.f, 220.f, 44.f }, 1, true);
    // Starts where the bar's background starts and covers 150 of its 220 units, about two thirds.
    quad(Ui("bar_fill"), { 790.f, 1690.f, 150.f, 44.f }, 2, true);
    for (int i = 0; i < 3; ++i)
        quad(Ui(i < 2 ? "star_full" : "star_empty"), { 800.f + i * 70.f, 1735.f, 64.f, 64.f }, 3);
    text("12,480", { 790.f, 1620.f, 220.f, 60.f }, 46.f, { 0.3f, 0.22f, 0.5f, 1.f });

    // Bottom: boosters with their counts, and two buttons.
    const char* boosters[] = { "Hammer", "Shuffle", "FreeSwap", "Dynamite" };
    for (int i = 0; i < 4; ++i) {
        // Slots start at 60, 310, 560 and 810. The red badge begins 130 in and is 80 wide, so it
        // juts 10 past its slot's right edge, and the last one ends at 1020.
        float x = 60.f + i * 250.f;
        quad(Ui("panel_inset"), { x, 170.f, 200.f, 170.f }, 0, true);
        quad(Core(std::string("ItemIcon_") + boosters[i]), { x + 30.f, 185.f, 140.f, 140.f }, 1);
        quad(Ui("button_red"), { x + 130.f, 290.f, 80.f, 60.f }, 2, true);
        text(std::to_string(i + 1), { x + 130.f, 294.f, 80.f, 56.f }, 38.f, white);
    }
    quad(Ui("button_green"), { 80.f, 30.f, 440.f, 120.f }, 0, true);
    text("Play", { 80.f, 42.f, 440.f, 108.f }, 60.f, white);
    quad(Ui("button_orange"), { 560.f, 30.f, 440.f, 120.f }, 0, true);
    text("开始游戏", { 560.f, 42.f, 440.f, 108.f }, 56.f, white);
}

} // namespace App
