/*
 * Builds tiny boards from text and checks, one kind after another, what a freshly made piece or
 * power-up looks like and reports: its registered name, picture, level target and share in the
 * board's entity count. Further tests read the sorting orders of the airplane's two renderers, the
 * squares a power-up spares, and the effect templates handed out by the pool. Kind numbers double
 * as table indexes and board columns, so the word tables must stay in the numeric order of the
 * enums.
 */
#include "board/data/MatchGlobalData.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/pool/EntityKindRegistry.hpp"
#include "board/pool/ObjectPoolManager.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/tools/TransformExt.hpp"
#include "pieces/prop/AirPlaneProp.hpp"

#include "support/PieceBoard.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

class PieceKindsTest : public PieceTest::PieceBoardFixture {
protected:
    // Gives an empty string when the child, its renderer or its sprite is missing, so a piece
    // without a picture fails the comparison instead of crashing the test.
    static std::string SpriteName(const CoreEntity& entity)
    {
        Engine::Transform* sprite = TransformExt::FindTransform(*entity.transform(), "Sprite");
        const auto* renderer = sprite ? sprite->gameObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
        return renderer && renderer->sprite() ? renderer->sprite()->name : std::string();
    }

    // Keeps the order of the squares, so comparing the result checks the sequence as well as the
    // membership, and a failure prints coordinates instead of pointers.
    static std::vector<std::pair<int, int>> Cells(const std::vector<Square*>& squares)
    {
        std::vector<std::pair<int, int>> cells;
        for (const Square* square : squares)
            cells.emplace_back(square->Col(), square->Row());
        return cells;
    }
};

TEST_F(PieceKindsTest, EveryColourIsMadeByNameWithItsRecordPictureAndCount)
{
    // Opened before the board is built, so that errors logged while building count towards the
    // check at the end too.
    TestSupport::LogCapture log;
    // Six empty squares, one for each colour: kind 1 goes to column 0 and kind 6 to column 5.
    Build({ "......" });
    // Read with kind - 1, so the words must follow the numeric order of FairyType.
    const char* words[] = { "hong", "lan", "huang", "fen", "lv", "cheng" };
    for (int kind = 1; kind <= 6; ++kind) {
        const auto colour = static_cast<FairyType>(kind);
        SCOPED_TRACE(EnumName(colour));
        // The registry key is put together from the enum's own name, so renaming an enum value
        // without its registration breaks this line.
        EXPECT_TRUE(EntityKindRegistry::Instance().Has("MatchCore." + EnumName(colour) + "Fairy"));
        Square* square = At(kind - 1, 0);
        const std::shared_ptr<BaseFairy> fairy = ObjectTool::GenFairy(colour, square, {});
        ASSERT_NE(fairy, nullptr);
        EXPECT_EQ(fairy->FairyType(), colour);
        EXPECT_EQ(fairy->FairyData().FairyType, kind);
        EXPECT_EQ(square->Fairy(), fairy);
        // The ID at the end keeps two pieces of one colour apart in the scene.
        EXPECT_EQ(fairy->sceneObject()->name(), EnumName(colour) + "_" + std::to_string(fairy->ID()));
        EXPECT_EQ(SpriteName(*fairy), "MatchCoreAtlas_Core-fairy_" + std::string(words[kind - 1]));
        EXPECT_EQ(BaseFairy::GetColorStrByFairyType(colour), words[kind - 1]);
        // Level targets use the same numbers as the colours: colour 3 is level target 3.
        EXPECT_EQ(fairy->LevelTargetType(), static_cast<LevelTargetType>(kind));
        EXPECT_EQ(fairy->CurState(), EntityState::Idle);
        // A length above zero shows that the piece has the clip and that it has something to play.
        for (const char* clip : { "collect", "die", "xiaochu_caihong_doudong" })
            EXPECT_GT(fairy->GetAnimClipLength(clip), 0.f) << clip;
        // The count is kept for each kind, so the colours made in earlier rounds do not show here.
        EXPECT_EQ(field().GetEntityCount(EntityType::Fairy, kind), 1);
        // The test's shared pointer keeps the piece alive after it leaves the square, which is
        // what allows the second release below.
        fairy->DestorySelfFromSquare();
        fairy->Relase(); // a second release changes nothing
        // A release counted twice would give -1 here instead of 0.
        EXPECT_EQ(field().GetEntityCount(EntityType::Fairy, kind), 0);
        EXPECT_FALSE(square->HasFairy());
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(PieceKindsTest, ColourWordsAndDebugLabelsCoverOnlyTheSixColours)
{
    // None, one past the last colour and a negative number all give an empty word, so the lookup
    // has to check both ends of its range.
    EXPECT_EQ(BaseFairy::GetColorStrByFairyType(FairyType::None), "");
    EXPECT_EQ(BaseFairy::GetColorStrByFairyType(static_cast<FairyType>(7)), "");
    EXPECT_EQ(BaseFairy::GetColorStrByFairyType(static_cast<FairyType>(-1)), "");
    Build({ "RO" });
    // The label is rich text: the tag holds a display colour and the body a name, and the two need
    // not be the same word, as the next label shows.
    EXPECT_EQ(At(0, 0)->Fairy()->FairyTypeWithColor(), "<color=red>Red</color>");
    EXPECT_EQ(At(1, 0)->Fairy()->FairyTypeWithColor(), "<color=peru>Bread</color>");
}

TEST_F(PieceKindsTest, EveryPowerUpIsMadeByNameWithItsRecordPictureAndCount)
{
    TestSupport::LogCapture log;
    Build({ "....." });
    // Two separate tables: the first completes the sprite name, the second is what
    // GetColorStrByPropType returns. Both are read with kind - 1.
    const char* icons[] = { "zhadan", "hengxiang", "shuxiang", "feiji", "caihong" };
    const char* words[] = { "zhadan", "zuantou_heng", "zuantou_shu", "huojian", "" };
    for (int kind = 1; kind <= 5; ++kind) {
        const auto type = static_cast<PropType>(kind);
        SCOPED_TRACE(EnumName(type));
        EXPECT_TRUE(EntityKindRegistry::Instance().Has("MatchCore." + EnumName(type) + "Prop"));
        Square* square = At(kind - 1, 0);
        const std::shared_ptr<BaseProp> prop = ObjectTool::GenProp(type, square, {});
        ASSERT_NE(prop, nullptr);
        EXPECT_EQ(prop->PropType(), type);
        EXPECT_EQ(square->Prop(), prop);
        EXPECT_EQ(prop->sceneObject()->name(), EnumName(type) + "_" + std::to_string(prop->ID()));
        EXPECT_EQ(SpriteName(*prop), "MatchCoreAtlas_Core-prop_" + std::string(icons[kind - 1]));
        EXPECT_EQ(BaseProp::GetColorStrByPropType(type), words[kind - 1]);
        // Power-ups follow the colours in the level targets with an offset of 7: kind 1 is target
        // 8 and kind 5 is target 12.
        EXPECT_EQ(prop->LevelTargetType(), static_cast<LevelTargetType>(kind + 7));
        EXPECT_FALSE(prop->WaitRainbowEliminate());
        EXPECT_EQ(field().GetEntityCount(EntityType::Prop, kind), 1);
        // Leaving the square is enough to bring the count back to 0; no separate release is called
        // here.
        prop->DestorySelfFromSquare();
        EXPECT_EQ(field().GetEntityCount(EntityType::Prop, kind), 0);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(PieceKindsTest, TheAirplanesFlameIsDrawnUnderThePlane)
{
    Build({ "A" });
    const auto plane = std::dynamic_pointer_cast<AirPlaneProp>(At(0, 0)->Prop());
    ASSERT_NE(plane, nullptr);
    Engine::Transform* root = plane->transform();
    // Compared through the base Renderer, because only the sorting order matters here and not what
    // kind of renderer draws each part.
    const auto* sprite
        = TransformExt::FindTransform(*root, "Sprite")->gameObject().GetComponent<Engine::Renderer>();
    const auto* flame
        = TransformExt::FindTransform(*root, "huo (1)")->gameObject().GetComponent<Engine::Renderer>();
    // Both expectations are relative to the middle layer's own order, so moving that layer does
    // not break the test; the plane has to stay exactly one above the flame.
    const int layerOrder = MatchGlobalData::GetSortingOrderByOrder(MatchGlobalData::INDEX_MIDDLE);
    EXPECT_EQ(sprite->sortingOrder(), layerOrder + 1);
    EXPECT_EQ(flame->sortingOrder(), layerOrder);
}

TEST_F(PieceKindsTest, EachPowerUpSparesTheSquaresItsOwnStrikeReaches)
{
    // Rows are drawn top first, so the row rocket stands at (0, 2), the bomb, column rocket and
    // airplane fill row 1, and the rainbow stands at (2, 0).
    Build({ "-..", "*|A", "..@" });
    Square* corner = At(0, 2);
    // A row rocket at the left edge spares only its right neighbour; its own square counts,
    // whatever square it is asked about.
    EXPECT_EQ(Cells(corner->Prop()->NoNearEliminateSquares(At(1, 1))),
        (std::vector<std::pair<int, int>> { { 1, 2 } }));
    // A column rocket spares top then bottom.
    EXPECT_EQ(Cells(At(1, 1)->Prop()->NoNearEliminateSquares(At(1, 1))),
        (std::vector<std::pair<int, int>> { { 1, 2 }, { 1, 0 } }));
    // Bomb and airplane: the cross neighbours of the given square, below, above, left, right.
    EXPECT_EQ(Cells(At(0, 1)->Prop()->NoNearEliminateSquares(At(0, 1))),
        (std::vector<std::pair<int, int>> { { 0, 0 }, { 0, 2 }, { 1, 1 } }));
    // The airplane stands at (2, 1) but is asked about (2, 0). Below and right are off the board,
    // which leaves above (2, 1) and then left (1, 0).
    EXPECT_EQ(Cells(At(2, 1)->Prop()->NoNearEliminateSquares(At(2, 0))),
        (std::vector<std::pair<int, int>> { { 2, 1 }, { 1, 0 } }));
    // The rainbow spares nothing, although (2, 0) has neighbours on the board.
    EXPECT_TRUE(At(2, 0)->Prop()->NoNearEliminateSquares(At(2, 0)).empty());
}

TEST_F(PieceKindsTest, EveryEffectTheKindsShowIsAPooledTemplate)
{
    TestSupport::LogCapture log;
    // These names do not depend on a kind; the loops below add the ones that do.
    std::vector<std::string> names { "hecheng", "hecheng_yidong_trail", "caihong_doudongguang_shandian",
        "daoju_tixing_kuang", "daoju_tixing_kuang_dange" };
    // Die and blend effects end in the colour's number, the other two in its word, so colour 1
    // adds names ending in 1 and in hong.
    for (int kind = 1; kind <= 6; ++kind) {
        const std::string word(BaseFairy::GetColorStrByFairyType(static_cast<FairyType>(kind)));
        names.push_back(std::string(BaseFairy::dieEffectName) + std::to_string(kind));
        names.push_back(std::string(BaseFairy::blendEffectName) + std::to_string(kind));
        names.push_back("qizi_tixing_" + word);
        names.push_back("caihong_doudongguang_" + word);
    }
    for (int kind = 1; kind <= 5; ++kind)
        names.push_back("caihong_doudongguang_"
            + std::string(BaseProp::GetColorStrByPropType(static_cast<PropType>(kind))));
    // A name passes the last check with autoRelase off exactly when it starts with the hint
    // prefix: rfind from position 0 can match only at the very start and then returns 0.
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        BaseEffect* effect = ObjectPoolManager::Instance().GetObject(
            std::string(MatchGlobalData::EFFECT_FOLDER_PATH) + name);
        ASSERT_NE(effect, nullptr);
        EXPECT_FALSE(effect->layerObjects().empty());
        // Only the piece's hint glow waits for the piece to hide it.
        EXPECT_EQ(effect->autoRelase(), name.rfind("qizi_tixing_", 0) != 0);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

} // namespace
