#include "board/combine/Combine.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/IFieldListener.hpp"
#include "board/match/CombineManager.hpp"
#include "board/motion/Moveable.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/scene/Transform.hpp"
#include "frame/events/Native/GameEvent.hpp"

#include "support/PieceBoard.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace MatchCore;

namespace {

// Whole turns with the game's pieces, shape rule and resolutions: matches go, the generators of
// the top row refill the board from the five colours, landings are checked, and the next matches
// go, until the board comes to rest.
class CascadeTest : public PieceTest::PieceBoardFixture {
protected:
    Field& BuildSpawning(const std::vector<std::string>& rows, int seed)
    {
        Data::FieldData data = TestSupport::AsciiBoard(rows);
        Data::FallWeightData table;
        for (int kind = 1; kind <= 5; ++kind)
            table.Weights.push_back({ 1, kind, 10, 0, 0, 0, 0, 0, 0 });
        data.FallWeights.push_back(table);
        for (Data::SquareData& square : data.LevelSquares)
            square.IsGenerator = square.Position.y == data.MaxRows - 1;
        return Build(std::move(data), seed);
    }

    // Nothing falls, nothing is locked or playing, and no landing check waits.
    bool AtRest()
    {
        for (const std::shared_ptr<IFieldListener>& listener : BoardContext::Instance().FieldListeners())
            if (listener && !listener->CheckMotionless())
                return false;
        for (const Square* square : field().GetAllSquare(false)) {
            if (square->IsPathed() || square->HasNearEntity() || square->IsBlocking())
                return false;
            const std::shared_ptr<CoreEntity> middle = square->MiddleEntity();
            if (middle
                && (middle->CurState() != EntityState::Idle
                    || (middle->moveable() && middle->moveable()->IsViewFalling())))
                return false;
        }
        return CombineManager::Instance().PendingCheckCount() == 0;
    }

    // Steps until the board has stayed at rest for a second; the steps taken.
    int Settle(int bound = 5000)
    {
        int steps = 0;
        for (int still = 0; still < 50 && steps < bound; ++steps) {
            StepFrames(1);
            still = AtRest() ? still + 1 : 0;
        }
        EXPECT_LT(steps, bound) << "the cascade never ended";
        return steps;
    }

    // The board and where each entity stands relative to the board, with the draws made so far.
    std::string Trace()
    {
        std::string line;
        for (const std::string& row : Drawn())
            line += row + "/";
        const Engine::Vector3 origin = At(0, 0)->GetPosition();
        for (const Square* square : field().GetAllSquare(false)) {
            const std::shared_ptr<CoreEntity> middle = square->MiddleEntity();
            if (!middle || !middle->transform())
                continue;
            const Engine::Vector3 at = middle->transform()->position() - origin;
            char text[48];
            std::snprintf(
                text, sizeof text, " %d:%.4f,%.4f", static_cast<int>(middle->CurState()), at.x, at.y);
            line += text;
        }
        return line + " draws " + std::to_string(RandomSeed::CallTimes());
    }
};

// Once the red line has gone, the blue pair above it falls beside the blue piece of row 0.
const std::vector<std::string> kBoard {
    ".....",
    ".....",
    "GYRPY",
    "YBBGR",
    "RRRBG",
};

TEST_F(CascadeTest, MatchesGoTheBoardRefillsAndTheCascadeEndsWithoutAMatch)
{
    int combos = 0;
    Engine::MessageBus::Instance().AddListener<DestroyType>(
        Native::GameEvent::CastOneTimesEliminateCombo, [&combos](DestroyType) { ++combos; });
    BuildSpawning(kBoard, 5);
    ASSERT_TRUE(CombineManager::Instance().TryCombineAndGenPropInCurField(field()));
    const int steps = Settle();
    EXPECT_GT(steps, 50);
    EXPECT_GE(combos, 2);

    for (const std::string& row : Drawn())
        EXPECT_EQ(row.find('.'), std::string::npos) << "a square was left empty";
    EXPECT_TRUE(CombineManager::Instance().GetCombines(field()).empty());
    // At rest it stays as it is.
    const std::string rest = Trace();
    StepSeconds(2.0);
    EXPECT_EQ(Trace(), rest);
}

TEST_F(CascadeTest, TheSameSeedAndStrikesGiveTheSameBoardStepByStep)
{
    const auto run = [this](int seed) {
        BuildSpawning(kBoard, seed);
        std::vector<std::string> trace;
        CombineManager::Instance().TryCombineAndGenPropInCurField(field());
        for (int step = 0; step < 400; ++step) {
            if (step == 150)
                At(2, 1)->Eliminate(std::make_shared<EliminateInfo>(DestroyType::Explosion, false, true));
            StepFrames(1);
            trace.push_back(Trace());
        }
        Settle();
        field().ClearField();
        BoardContext::Instance().ClearLevel();
        return trace;
    };
    const std::vector<std::string> first = run(21);
    const std::vector<std::string> second = run(21);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t step = 0; step < first.size(); ++step)
        ASSERT_EQ(first[step], second[step]) << "step " << step;
    EXPECT_NE(run(22), first);
}

} // namespace
