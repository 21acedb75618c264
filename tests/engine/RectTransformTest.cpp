/*
 * Checks where interface elements end up on a 1080 x 1920 screen, from anchors and pivots up to
 * canvas scaling and vertical stacking. Elements hang below a root canvas, and their rects are
 * relative to their own pivot while transform positions are in screen pixels. The tests change a
 * property and read the geometry back without stepping a frame, so layout has to be current
 * whenever it is read.
 */
#include "UiTestScene.hpp"

#include "engine/ui/VerticalLayoutGroup.hpp"

namespace {

using Engine::Rect;
using Engine::Vector2;
using namespace Engine::UI;

class RectTransformTest : public UiTestScene {
protected:
    RectTransform* Element(const std::string& name, Engine::GameObject* parent)
    {
        return Engine::SceneGraph::Instance().CreateGameObject(name, parent)->AddComponent<RectTransform>();
    }
    Engine::GameObject* canvas = MakeCanvas("Canvas", 0);
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheElement)
{
    RectTransform* panel = Element("Panel", canvas);
    panel->SetAnchorMin({ 0.f, 0.f });
    panel->SetAnchorMax({ 1.f, 1.f });
    // Stretched anchors add the parent's size to the delta: 1080 - 80 = 1000 and 1920 - 100 =
    // 1820. The rect starts at minus half of that because the pivot is in the middle.
    panel->SetSizeDelta({ -80.f, -100.f }); // 40 and 50 pixels in from each edge
    EXPECT_EQ(panel->rect(), (Rect { -500.f, -910.f, 1000.f, 1820.f }));
    EXPECT_EQ(panel->offsetMin(), (Vector2 { 40.f, 50.f }));
    EXPECT_EQ(panel->offsetMax(), (Vector2 { -40.f, -50.f }));

    RectTransform* corner = Element("Corner", &panel->gameObject());
    corner->SetAnchorMin({ 1.f, 1.f });
    corner->SetAnchorMax({ 1.f, 1.f });
    corner->SetPivot({ 1.f, 1.f });
    corner->SetSizeDelta({ 100.f, 60.f });
    corner->SetAnchoredPosition({ -10.f, -10.f });
    // The panel's top-right corner is at screen (1040, 1870).
    EXPECT_EQ(corner->transform().position().XY(), (Vector2 { 1030.f, 1860.f }));
    // The pivot is the top-right corner, so the element covers x 930..1030 and y 1800..1860; 935
    // falls inside and 925 outside.
    EXPECT_TRUE(corner->ContainsWorldPoint({ 935.f, 1805.f }));
    EXPECT_FALSE(corner->ContainsWorldPoint({ 925.f, 1805.f }));

    // Resizing the parent keeps the child's anchored position.
    panel->SetOffsetMin({ 0.f, 0.f });
    panel->SetOffsetMax({ 0.f, 0.f });
    EXPECT_EQ(panel->rect(), (Rect { -540.f, -960.f, 1080.f, 1920.f }));
    EXPECT_EQ(corner->anchoredPosition(), (Vector2 { -10.f, -10.f }));
    EXPECT_EQ(corner->transform().position().XY(), (Vector2 { 1070.f, 1910.f }));
    // A new pivot keeps the anchored position, so the transform stays put and the rect moves
    // instead: it now extends right and up from that point.
    corner->SetPivot({ 0.f, 0.f });
    EXPECT_EQ(corner->rect(), (Rect { 0.f, 0.f, 100.f, 60.f }));
    EXPECT_EQ(corner->transform().position().XY(), (Vector2 { 1070.f, 1910.f }));
}

TEST_F(RectTransformTest, ScalerMatchesWidthOrHeight)
{
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    struct Case {
        Vector2 reference;
        float match;
        float scale;
    };
    // Match 0 takes the width ratio and 1 the height ratio. Between them the blend is geometric:
    // 540 x 3840 gives ratios 2 and 0.5, and halfway is 1, where a plain average would give 1.25.
    const Case cases[] = {
        { { 1080, 1920 }, 0.f, 1.f },
        { { 540, 1920 }, 0.f, 2.f },
        { { 540, 1920 }, 1.f, 1.f },
        { { 540, 960 }, 0.5f, 2.f },
        { { 540, 3840 }, 0.5f, 1.f },
        { { 2160, 1920 }, 0.f, 0.5f },
    };
    for (const Case& c : cases) {
        scaler->SetReferenceResolution(c.reference);
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), c.scale, 1e-5f);
        Rect r = canvas->GetComponent<RectTransform>()->rect();
        EXPECT_NEAR(r.width, 1080.f / c.scale, 1e-2f);
        EXPECT_NEAR(canvas->transform().lossyScale().x, c.scale, 1e-5f);
    }
}

TEST_F(RectTransformTest, VerticalLayoutStacksActiveChildren)
{
    RectTransform* list = Element("List", canvas);
    list->SetSizeDelta({ 400.f, 600.f }); // centred: x 340..740, y 660..1260
    auto* layout = list->gameObject().AddComponent<VerticalLayoutGroup>();
    std::vector<RectTransform*> rows;
    for (float h : { 100.f, 50.f, 80.f }) {
        RectTransform* row = Element("Row", &list->gameObject());
        row->SetSizeDelta({ 10.f, h });
        rows.push_back(row);
    }
    // An inactive row takes neither height nor spacing. The first centre is 1260 - 10 - 50 = 1200,
    // its bottom edge 1150, and the third row's centre 1150 - 5 - 40 = 1105.
    rows[1]->gameObject().SetActive(false);
    layout->SetPadding({ 20.f, 20.f, 10.f, 0.f });
    layout->SetSpacing(5.f);
    // Row centres: the first 10 below the top (1260), the third 5 below it.
    EXPECT_EQ(rows[0]->transform().position().XY(), (Vector2 { 540.f, 1200.f }));
    EXPECT_EQ(rows[2]->transform().position().XY(), (Vector2 { 540.f, 1105.f }));
    // The layout sets the width itself, 400 less 20 of padding on both sides, and overrides the 10
    // the row asked for.
    EXPECT_FLOAT_EQ(rows[0]->rect().width, 360.f);

    rows[1]->gameObject().SetActive(true);
    layout->SetChildControlWidth(false);
    for (RectTransform* row : rows)
        row->SetSizeDelta({ 100.f, row->rect().height });
    // The stack is 100 + 5 + 50 + 5 + 80 = 240 high, so its top is at 900 and the first centre at
    // 850. Rows 100 wide against the right edge at 720 are centred on 670.
    layout->SetChildAlignment(VerticalLayoutGroup::Alignment::LowerRight);
    // The 240-pixel stack sits on the bottom edge (660), right-aligned in 360..720.
    EXPECT_EQ(rows[0]->transform().position().XY(), (Vector2 { 670.f, 850.f }));
    EXPECT_EQ(rows[2]->transform().position().XY(), (Vector2 { 670.f, 700.f }));
}

} // namespace
