// Two power-ups swapped together, as a player swaps them, on a 9 x 9 board: which squares the
// combined effect strikes and in which order, its combo steps, sounds and strike id, and that it
// leaves no square locked.
#include "board/eliminate/EliminateInfo.hpp"
#include "board/swap/SwitchManager.hpp"
#include "engine/core/Time.hpp"
#include "pieces/effects/AirPlane_AirPlaneAction.hpp"

#include "PowerUpBoard.hpp"
#include "support/AsciiBoard.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

using namespace MatchCore;

namespace {

constexpr int kSize = 9;
// The moving power-up starts left of the centre and lands on it; its partner ends where it started.
constexpr Vector2Int kCentre { 4, 4 };
constexpr Vector2Int kPartner { 3, 4 };

// A wall that remembers the id and time of each strike.
class IdWall final : public BasePart {
public:
    MatchCore::PartType PartType() const override { return MatchCore::PartType::CrossPlank; }
    bool LoadData(const Data::EntityAdditionalAttribute& attribute) override
    {
        if (!BasePart::LoadData(attribute))
            return false;
        if (const int side = attribute.Load<Data::CrossRopeEntityData>().RelativeLocation; side != 0)
            SetRelativeLocation(static_cast<MatchCore::RelativeLocation>(side));
        return true;
    }
    void SetIcon() override { }
    void Eliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult&) override { }
    void PostEliminate() override { }
    void TryDestory(Direction, const std::shared_ptr<EliminateInfo>& info) override
    {
        ids.push_back(info ? info->ID : 0);
        times.push_back(Engine::Time::Instance().GameTime());
    }

    std::vector<int> ids;
    std::vector<double> times;
};
using Rope = BoardTest::TestWall<PartType::CrossRope>;

using Squares = std::set<std::pair<int, int>>;

// The 9 x 9 pattern without a line of three, with `moving` left of the centre and `partner` on it.
std::vector<std::string> Board(char moving, char partner)
{
    const std::string colours = "RBY";
    std::vector<std::string> rows;
    for (int row = kSize - 1; row >= 0; --row) {
        std::string line;
        for (int col = 0; col < kSize; ++col)
            line += colours[static_cast<std::size_t>((col + row * 2) % 3)];
        if (row == kCentre.y) {
            line[static_cast<std::size_t>(kPartner.x)] = moving;
            line[static_cast<std::size_t>(kCentre.x)] = partner;
        }
        rows.push_back(line);
    }
    return rows;
}

Squares Where(const std::function<bool(int dx, int dy)>& in)
{
    Squares squares;
    for (int col = 0; col < kSize; ++col)
        for (int row = 0; row < kSize; ++row)
            if (in(col - kCentre.x, row - kCentre.y))
                squares.insert({ col, row });
    squares.erase({ kCentre.x, kCentre.y });
    squares.erase({ kPartner.x, kPartner.y });
    return squares;
}

// Bomb rings 1 to `rings` around the centre: ring k holds the cells at Chebyshev distance k that
// lie within one of an axis, and the corners of ring k - 1's block.
bool InBombRings(int dx, int dy, int rings)
{
    const int far = std::max(std::abs(dx), std::abs(dy));
    const int near = std::min(std::abs(dx), std::abs(dy));
    return (far <= rings && near <= 1) || (far <= rings - 1 && near <= rings - 1);
}

const Squares kRings = Where([](int dx, int dy) { return InBombRings(dx, dy, 3); });
const Squares kBombFirst = Where([](int dx, int dy) { return std::max(std::abs(dx), std::abs(dy)) == 1; });
const Squares kCross = Where([](int dx, int dy) { return dx == 0 || dy == 0; });
const Squares kCrossFirst = Where([](int dx, int dy) { return std::abs(dx) + std::abs(dy) == 1; });
const Squares kThreeLines = Where([](int dx, int dy) { return std::abs(dx) <= 1 || std::abs(dy) <= 1; });
// The rows take the squares they share with the columns, but not their own centres above and below
// the centre, which the centre's column strikes.
const Squares kThreeRows = Where([](int dx, int dy) { return std::abs(dy) <= 1 && dx != 0; });
const Squares kThreeColumns
    = Where([](int dx, int dy) { return std::abs(dx) <= 1 && (std::abs(dy) > 1 || dx == 0); });
const Squares kWholeBoard = Where([](int, int) { return true; });
// The two-rainbow wave starts on the partner's square.
const Squares kPartnerNeighbours = Where([](int dx, int dy) {
    return std::abs(dx + kCentre.x - kPartner.x) + std::abs(dy + kCentre.y - kPartner.y) == 1;
});

struct PairCase {
    const char* name;
    char moving;
    char partner;
    Squares struck; // each struck once
    Squares first; // all struck before any other square
    int combos; // of the explosion kind; matches of fallen pieces send their own
    std::vector<std::string> sounds; // the pair's own, in order
};

void PrintTo(const PairCase& pair, std::ostream* out)
{
    *out << pair.name;
}

class PairEffectTest : public PieceTest::PowerUpBoardFixture {
protected:
    PairEffectTest()
    {
        UseWalls<IdWall, Rope>();
        for (const char* sound : { "PackageSound", "BombBombCombo", "LineLineCombo", "StripedPackageSound",
                 "LineBombCombo", "BoostLightningX2" })
            AudioManager::Instance().LoadFinish(std::make_shared<Engine::AudioClip>(sound, 0.1f));
        Engine::MessageBus::Instance().AddListener<EliminateScoreArgs>(
            Native::GameEvent::GetEliminateScore, [this](const EliminateScoreArgs& args) {
                const Square* at = args.CEntity ? args.CEntity->square() : nullptr;
                if (at && args.CEntity->EntityType() == EntityType::Fairy
                    && args.calRatioType == ScoreCalculateRatioType::ExplosionEliminateType)
                    struckAt.emplace(std::pair { at->Col(), at->Row() }, Engine::Time::Instance().GameTime());
            });
        Engine::MessageBus::Instance().AddListener<DestroyType>(
            Native::GameEvent::CastOneTimesEliminateCombo, [this](DestroyType type) {
                if (type == DestroyType::Explosion)
                    ++explosionCombos;
            });
    }

    // The 9 x 9 board with walls on the given sides.
    void BuildWithWalls(const std::vector<std::string>& rows,
        const std::vector<std::tuple<int, int, RelativeLocation>>& walls)
    {
        Data::FieldData data = TestSupport::AsciiBoard(rows);
        for (const auto& [col, row, side] : walls)
            TestSupport::AddWall(data, col, row, PartType::CrossPlank, side);
        Build(std::move(data));
    }

    std::shared_ptr<IdWall> WallOf(int col, int row, RelativeLocation side)
    {
        return std::dynamic_pointer_cast<IdWall>(At(col, row)->GetBasePart(side));
    }

    // The swap of the power-up left of the centre onto it, as the touch handling asks for it.
    void SwapOntoCentre()
    {
        CoreManager::Instance().AddLimit(5);
        SwitchManager::Instance().TrySwitch(At(kPartner.x, kPartner.y), At(kCentre.x, kCentre.y));
    }

    // Squares struck before every square of `rest` was.
    static bool StruckBefore(const std::multimap<std::pair<int, int>, double>& at, const Squares& first)
    {
        double lastFirst = 0.0;
        double firstRest = 1e9;
        for (const auto& [square, time] : at)
            if (first.contains(square))
                lastFirst = std::max(lastFirst, time);
            else
                firstRest = std::min(firstRest, time);
        return lastFirst < firstRest;
    }

    Squares StruckSquares() const
    {
        Squares squares;
        for (const auto& [square, time] : struckAt)
            squares.insert(square);
        return squares;
    }

    static std::vector<std::string> PairSounds()
    {
        std::vector<std::string> sounds = Sounds();
        std::erase_if(sounds, [](const std::string& name) {
            return name == "item_move" || name == "Drop" || name == "MoveLock";
        });
        return sounds;
    }

    std::multimap<std::pair<int, int>, double> struckAt;
    int explosionCombos = 0;
};

class PairTableTest : public PairEffectTest, public testing::WithParamInterface<PairCase> { };

TEST_P(PairTableTest, StrikesItsRangeInWavesWithOneIdAndLeavesNothingLocked)
{
    const PairCase& pair = GetParam();
    // Walls next to the centre, in every range, and in a far corner, reached by the rainbows only.
    BuildWithWalls(Board(pair.moving, pair.partner),
        { { 4, 5, RelativeLocation::Up }, { 5, 4, RelativeLocation::Right },
            { 0, 0, RelativeLocation::Right } });
    SwapOntoCentre();
    StepSeconds(1.0); // the longest swap animation
    ASSERT_TRUE(StepToRest(40.0));

    EXPECT_EQ(StruckSquares(), pair.struck);
    EXPECT_EQ(struckAt.size(), pair.struck.size()); // none twice
    EXPECT_TRUE(StruckBefore(struckAt, pair.first));
    EXPECT_EQ(explosionCombos, pair.combos);
    EXPECT_EQ(PairSounds(), pair.sounds);
    EXPECT_TRUE(field().GetAllProp(false).empty()); // both left the board
    EXPECT_FALSE(AnySquareLocked());
    EXPECT_EQ(CoreManager::Instance().Limit(), 4);

    std::set<int> ids;
    for (const std::shared_ptr<IdWall>& wall : { WallOf(4, 5, RelativeLocation::Up),
             WallOf(5, 4, RelativeLocation::Right), WallOf(0, 0, RelativeLocation::Right) }) {
        ASSERT_NE(wall, nullptr);
        ids.insert(wall->ids.begin(), wall->ids.end());
    }
    EXPECT_EQ(ids.size(), 1u) << "walls struck with more than one id";
    EXPECT_EQ(WallOf(0, 0, RelativeLocation::Right)->ids.empty(), pair.moving != '@');
}

const std::vector<std::string> kBombSounds { "PackageSound", "BombBombCombo", "PackageSound" };
const std::vector<std::string> kRocketSounds { "LineLineCombo" };
const std::vector<std::string> kRocketBombSounds { "StripedPackageSound", "LineBombCombo" };

INSTANTIATE_TEST_SUITE_P(Pairs, PairTableTest,
    testing::Values(PairCase { "TwoBombs", '*', '*', kRings, kBombFirst, 1, kBombSounds },
        PairCase { "RowRocketOnRowRocket", '-', '-', kCross, kCrossFirst, 1, kRocketSounds },
        PairCase { "RowRocketOnColumnRocket", '-', '|', kCross, kCrossFirst, 1, kRocketSounds },
        PairCase { "ColumnRocketOnRowRocket", '|', '-', kCross, kCrossFirst, 1, kRocketSounds },
        PairCase { "ColumnRocketOnColumnRocket", '|', '|', kCross, kCrossFirst, 1, kRocketSounds },
        PairCase { "RowRocketOnBomb", '-', '*', kThreeLines, kThreeRows, 1, kRocketBombSounds },
        PairCase { "BombOnRowRocket", '*', '-', kThreeLines, kThreeRows, 1, kRocketBombSounds },
        PairCase { "ColumnRocketOnBomb", '|', '*', kThreeLines, kThreeColumns, 1, kRocketBombSounds },
        PairCase { "BombOnColumnRocket", '*', '|', kThreeLines, kThreeColumns, 1, kRocketBombSounds },
        PairCase { "TwoRainbows", '@', '@', kWholeBoard, kPartnerNeighbours, 0, { "BoostLightningX2" } }),
    [](const testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

struct HoldCase {
    const char* name;
    char moving;
    char partner;
    std::function<void(GameAnimationData&)> shorten; // the effect's own end comes long before its last strike
    std::size_t strikes;
};

void PrintTo(const HoldCase& pair, std::ostream* out)
{
    *out << pair.name;
}

class PairHoldTest : public PairEffectTest, public testing::WithParamInterface<HoldCase> { };

TEST_P(PairHoldTest, HoldsTheBoardUntilItsLastWaveHasStruck)
{
    const HoldCase& pair = GetParam();
    GameAnimationData timings = BoardContext::Instance().GameAnimationData();
    pair.shorten(timings);
    BoardContext::Instance().SetGameAnimationData(timings);
    Build(Board(pair.moving, pair.partner));
    SwapOntoCentre();
    double lastStrike = 0.0;
    double rest = -1.0;
    for (int frame = 0; frame < 2000 && rest < 0.0; ++frame) {
        const std::size_t before = struckAt.size();
        StepFrames(1);
        const double now = Engine::Time::Instance().GameTime();
        if (struckAt.size() != before)
            lastStrike = now;
        // What the board-at-rest check asks of effects and squares; a rocket's square stays locked
        // until its strike lands.
        const bool atRest = ListenersAtRest() && !AnySquareLocked();
        if (struckAt.size() < pair.strikes) {
            EXPECT_FALSE(frame > 0 && atRest) << "at rest with " << struckAt.size() << " strikes at " << now;
        } else if (atRest) {
            rest = now;
        }
    }
    ASSERT_EQ(struckAt.size(), pair.strikes);
    EXPECT_GE(rest, lastStrike);
    EXPECT_FALSE(AnySquareLocked());
}

INSTANTIATE_TEST_SUITE_P(Pairs, PairHoldTest,
    testing::Values(HoldCase { "TwoBombs", '*', '*',
                        [](GameAnimationData& timings) {
                            timings.multiBombAnimationData.unlockSquareDelay = 0.f;
                            timings.multiBombAnimationData.RTCloseDelay = 0.f;
                        },
                        kRings.size() },
        HoldCase { "RocketAndBomb", '-', '*',
            [](GameAnimationData& timings) {
                // The first wave takes off long after the second has reported its end.
                timings.StripedHorVer33AnimationData.delay3 = 0.f;
                timings.StripedHorVer33AnimationData.delay4 = 0.f;
                timings.StripedHorVer33AnimationData.gentRocketDelay1 = 3.f;
                timings.StripedHorVer33AnimationData.gentRocketDelay2 = 0.f;
            },
            kThreeLines.size() }),
    [](const testing::TestParamInfo<HoldCase>& info) { return std::string(info.param.name); });

TEST_F(PairEffectTest, ARocketAndABombAtTheLeftEdgeStrikeTheirRowsAndTheColumnsThatExist)
{
    // The bomb moves onto the rocket at (0, 4).
    std::vector<std::string> rows = Board('R', 'R');
    rows[kSize - 1 - kCentre.y].replace(0, 2, "-*");
    Build(rows);
    CoreManager::Instance().AddLimit(5);
    SwitchManager::Instance().TrySwitch(At(1, 4), At(0, 4));
    StepSeconds(1.0);
    ASSERT_TRUE(StepToRest(40.0));
    Squares expected;
    for (int col = 0; col < kSize; ++col)
        for (int row = 0; row < kSize; ++row)
            if ((std::abs(row - 4) <= 1 || col <= 1) && !(col <= 1 && row == 4))
                expected.insert({ col, row });
    EXPECT_EQ(StruckSquares(), expected);
    EXPECT_EQ(struckAt.size(), expected.size());
    EXPECT_FALSE(AnySquareLocked());
}

TEST_F(PairEffectTest, TwoBombsInACornerStrikeOnlyTheRingSquaresThatExist)
{
    std::vector<std::string> rows = Board('R', 'R');
    rows[kSize - 1].replace(0, 2, "**");
    Build(rows);
    CoreManager::Instance().AddLimit(5);
    SwitchManager::Instance().TrySwitch(At(1, 0), At(0, 0));
    StepSeconds(1.0);
    ASSERT_TRUE(StepToRest(40.0));
    Squares expected;
    for (int col = 0; col < kSize; ++col)
        for (int row = 0; row < kSize; ++row)
            if (InBombRings(col, row, 3) && !(row == 0 && col <= 1))
                expected.insert({ col, row });
    EXPECT_EQ(StruckSquares(), expected);
    EXPECT_EQ(struckAt.size(), expected.size());
    EXPECT_FALSE(AnySquareLocked());
}

TEST_F(PairEffectTest, TwoRocketAndBombPairsFiredTogetherEachStrikeTheirWholeRange)
{
    // Pairs on rows 1 and 7, far enough apart that their rows do not meet; their columns cross.
    std::vector<std::string> rows = Board('R', 'R');
    rows[kSize - 1 - 1].replace(1, 2, "-*");
    rows[kSize - 1 - 7].replace(5, 2, "|*");
    rows[kSize - 1 - kCentre.y] = Board('R', 'R')[kSize - 1 - kCentre.y - 1];
    BuildWithWalls(rows, { { 2, 4, RelativeLocation::Up }, { 6, 4, RelativeLocation::Up } });
    CoreManager::Instance().AddLimit(5);
    SwitchManager::Instance().TrySwitch(At(1, 1), At(2, 1));
    SwitchManager::Instance().TrySwitch(At(5, 7), At(6, 7));
    StepSeconds(1.0);
    ASSERT_TRUE(StepToRest(40.0));
    // Each column rocket through row 4 breaks its wall with its own pair's id.
    const auto low = WallOf(2, 4, RelativeLocation::Up);
    const auto high = WallOf(6, 4, RelativeLocation::Up);
    ASSERT_TRUE(low && high);
    ASSERT_EQ(low->ids.size(), 1u);
    ASSERT_EQ(high->ids.size(), 1u);
    EXPECT_NE(low->ids.front(), high->ids.front());
    EXPECT_EQ(explosionCombos, 2);
    EXPECT_FALSE(AnySquareLocked());
    EXPECT_TRUE(field().GetAllProp(false).empty());
}

} // namespace

namespace {

TEST_F(PairEffectTest, TwoRainbowsStrikeEveryWallOfTheirBoardByItsDistanceAndLeaveAnotherBoardAlone)
{
    // A second board of the level, standing beside the one in play.
    Data::FieldData otherData = TestSupport::AsciiBoard({ "RBY", "YRB" });
    TestSupport::AddWall(otherData, 0, 0, PartType::CrossPlank, RelativeLocation::Right);
    std::unique_ptr<Field> other = ObjectTool::GenField();
    other->InitField(std::move(otherData), 1);
    other->GenField();
    // Walls beside the partner's square, halfway out and in the far corners.
    BuildWithWalls(Board('@', '@'),
        { { 3, 5, RelativeLocation::Up }, { 6, 2, RelativeLocation::Left }, { 0, 0, RelativeLocation::Right },
            { 8, 8, RelativeLocation::Down } });
    SwapOntoCentre();
    StepSeconds(1.0);
    ASSERT_TRUE(StepToRest(40.0));

    EXPECT_EQ(StruckSquares(), kWholeBoard);
    EXPECT_EQ(explosionCombos, 0);
    std::vector<double> times;
    for (const auto& [col, row, side] :
        { std::tuple { 3, 5, RelativeLocation::Up }, std::tuple { 6, 2, RelativeLocation::Left },
            std::tuple { 0, 0, RelativeLocation::Right }, std::tuple { 8, 8, RelativeLocation::Down } }) {
        const std::shared_ptr<IdWall> wall = WallOf(col, row, side);
        ASSERT_NE(wall, nullptr);
        ASSERT_EQ(wall->times.size(), 1u) << col << "," << row;
        times.push_back(wall->times.front());
    }
    // Nearest first: (3, 5) is one square from the partner's (3, 4), (6, 2) about 3.6, (0, 0) 5 and
    // (8, 8) about 6.4.
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    EXPECT_LT(times.front(), times.back());

    for (Square* square : other->GetAllSquare(false))
        EXPECT_TRUE(square->HasFairy()) << square->Col() << "," << square->Row();
    const auto untouched
        = std::dynamic_pointer_cast<IdWall>(other->GetSquare(0, 0)->GetBasePart(RelativeLocation::Right));
    ASSERT_NE(untouched, nullptr);
    EXPECT_TRUE(untouched->ids.empty());
    other->ClearField();
}

} // namespace

namespace {

class AirPlanePairTest : public PairEffectTest {
protected:
    AirPlanePairTest()
    {
        AudioManager::Instance().LoadFinish(std::make_shared<Engine::AudioClip>("DoublePlaneBooster", 0.1f));
    }

    // Steps to rest, noting the time of the last strike and of the rest.
    void PlayToRest(double& lastStrike, double& rest)
    {
        lastStrike = 0.0;
        rest = -1.0;
        for (int frame = 0; frame < 2500 && rest < 0.0; ++frame) {
            const std::size_t before = struckAt.size();
            StepFrames(1);
            const double now = Engine::Time::Instance().GameTime();
            if (struckAt.size() != before)
                lastStrike = now;
            if (frame > 0 && ListenersAtRest() && !AnySquareLocked())
                rest = now;
        }
    }
};

TEST_F(AirPlanePairTest, TwoAirplanesBlastTheirEightNeighboursThenThreePlanesStrikeAndOnlyThenTheyEnd)
{
    TestSupport::LogCapture log;
    Build(Board('A', 'A'));
    SwapOntoCentre();
    double lastStrike = 0.0;
    double rest = -1.0;
    PlayToRest(lastStrike, rest);
    ASSERT_GE(rest, 0.0) << "never at rest";
    const Squares blast = Where([](int dx, int dy) { return std::max(std::abs(dx), std::abs(dy)) == 1; });
    const Squares struck = StruckSquares();
    EXPECT_TRUE(std::includes(struck.begin(), struck.end(), blast.begin(), blast.end()));
    EXPECT_EQ(struck.size(), blast.size() + 3); // and one square for each plane
    EXPECT_EQ(struckAt.size(), struck.size());
    EXPECT_GE(rest, lastStrike);
    EXPECT_EQ(explosionCombos, 1);
    EXPECT_EQ(PairSounds().front(), "DoublePlaneBooster");
    EXPECT_TRUE(field().GetAllProp(false).empty());
    EXPECT_FALSE(log.Has(Engine::LogType::Warning, { "AirplaneChild3" }));
}

TEST_F(AirPlanePairTest, APlaneThatFindsNoTargetEndsAtOnceSoThePairNeedsNoBound)
{
    // Two squares for three planes: once two have reserved them, the third finds none.
    TestSupport::LogCapture log;
    Build({ "AA" });
    CoreManager::Instance().AddLimit(5);
    SwitchManager::Instance().TrySwitch(At(0, 0), At(1, 0));
    double lastStrike = 0.0;
    double rest = -1.0;
    PlayToRest(lastStrike, rest);
    ASSERT_GE(rest, 0.0) << "never at rest";
    EXPECT_LT(rest, AirPlane_AirPlaneAction::kEndBound);
    EXPECT_FALSE(log.Has(Engine::LogType::Warning, { "AirplaneChild3" }));
    EXPECT_TRUE(field().GetAllProp(false).empty());
}

TEST_F(AirPlanePairTest, PlanesWhoseStartEventNeverComesAreStartedAfterABoundAndTheBoardIsFreed)
{
    // The shipped template without its animation.
    const std::filesystem::path shipped = assetsDir() / "MatchCoreEffects/AirplaneChild3.json";
    nlohmann::json effect = nlohmann::json::parse(std::ifstream(shipped));
    nlohmann::json kept = nlohmann::json::array();
    for (const nlohmann::json& component : effect["components"])
        if (component["type"] != "Animation")
            kept.push_back(component);
    effect["components"] = kept;
    WriteAsset("MatchCoreEffects/AirplaneChild3.json", effect.dump());
    TestSupport::LogCapture log;
    Build(Board('A', 'A'));
    SwapOntoCentre();
    double lastStrike = 0.0;
    double rest = -1.0;
    PlayToRest(lastStrike, rest);
    ASSERT_GE(rest, 0.0) << "never at rest";
    EXPECT_EQ(StruckSquares().size(), 7u + 3u); // the blast without the partner's square, and the planes
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, { "AirplaneChild3", "no start event" }));
    EXPECT_FALSE(AnySquareLocked());
}

} // namespace
