#include "board/winafteraward/WinAfterAwardOperation.hpp"

#include "board/entity/BaseProp.hpp"

#include "support/FieldTestSupport.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;
using Stage = IWinAfterAward::WinAfterAwardState;

namespace {

// A bomb that shrugs off every strike, as power-ups that keep making power-ups look to the bonus.
class StubbornBomb final : public BaseProp {
public:
    MatchCore::PropType PropType() const override { return MatchCore::PropType::Bomb; }
    std::vector<Square*> NoNearEliminateSquares(Square*) override { return {}; }
    void SetIcon() override { }
    bool TryEliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult&) override
    {
        ++struck;
        return false;
    }
    void Eliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult&) override { }
    void PostEliminate() override { }
    bool TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult&) override
    {
        return false;
    }
    bool CheckMotionless() override { return true; }

    int struck = 0;
};

class WinAfterAwardOperationTest : public BoardTest::FieldFixture {
protected:
    WinAfterAwardOperationTest()
    {
        EntityKindRegistry::Instance().Register<StubbornBomb>("MatchCore.BombProp");
        WriteAsset("MatchCoreJsonDatas/Prop/Bomb.json", R"({"PropType": 1, "PrefabName": "BombProp"})");
        WriteBoardTemplate("MatchCorePrefabs/Prop/BombProp");
    }
};

TEST_F(WinAfterAwardOperationTest, ThePowerUpStageEndsWithoutPowerUpsOrAfterItsLastPass)
{
    WinAfterAward::WinAfterAwardOperation bonus;
    Data::FieldData data = TestSupport::AsciiBoard({ ". R" }, FillType::NoFill);
    Data::EntityData& placed = TestSupport::Cell(data, 0, 0).EntityArr[2];
    placed.EntityType = static_cast<int>(EntityType::Prop);
    placed.Type = static_cast<int>(PropType::Bomb);
    Field& field = Build(std::move(data));
    auto bomb = std::dynamic_pointer_cast<StubbornBomb>(field.GetSquare(0, 0)->MiddleEntity());
    ASSERT_NE(bomb, nullptr);

    for (int pass = 1; pass < WinAfterAward::WinAfterAwardOperation::kMaxExecutePropCount; ++pass)
        ASSERT_FALSE(bonus.Prop(field)) << "pass " << pass;
    EXPECT_TRUE(bonus.Prop(field));
    EXPECT_EQ(bomb->struck, WinAfterAward::WinAfterAwardOperation::kMaxExecutePropCount);
    EXPECT_EQ(bonus.State(), Stage::NoPlay);

    WinAfterAward::WinAfterAwardOperation fresh;
    EXPECT_TRUE(fresh.Prop(Build(TestSupport::AsciiBoard({ "R B" }, FillType::NoFill))));
}

} // namespace
