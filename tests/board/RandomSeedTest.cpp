/*
 * Compares the game's random numbers with a second generator written here, then checks the static
 * RandomSeed interface on top of them. Both sides get the same seed and are compared draw by draw,
 * so a single extra or missing draw on either side breaks all that follows. RandomSeed keeps its
 * seed, generator position and call count between calls; Init restarts them, and so does a new
 * Engine::Runtime.
 */
#include "board/data/RandomSeed.hpp"
#include "board/data/SubtractiveRandom.hpp"

#include "engine/core/Runtime.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <set>

namespace {

// Knuth's subtractive method written from its textbook description, independent of the game's
// code: the 55 starting values come from the recurrence v[k+1] = v[k-1] - v[k] (mod M), placed at
// 21k mod 55 and stirred four times; afterwards each output is x[n] = x[n-55] - x[n-34] (mod M),
// which is what two table indices 21 apart amount to. M = 2^31 - 1. The common library form does
// its stirring on 32-bit integers that wrap, so that is emulated explicitly.
class ReferenceGenerator {
public:
    explicit ReferenceGenerator(std::int64_t seed)
    {
        // The smallest int has no positive counterpart in 32 bits, so M stands in for it; that
        // seed gives the same sequence as 2147483647.
        const std::int64_t absSeed = seed == std::numeric_limits<std::int32_t>::min() ? M : std::llabs(seed);
        std::int64_t table[56] = {};
        // Negative for seeds above 161803398: seed 161803399 starts at -1. The value goes into the
        // table like that and is only brought into range by the stirring.
        std::int64_t before = 161803398 - absSeed;
        std::int64_t value = 1;
        table[55] = before;
        for (int k = 1; k <= 54; ++k) {
            // 21 and 55 share no factor, so k = 1 to 54 fills each of the slots 1 to 54 once (21,
            // 42, 8 and so on). Slot 55 is set above and slot 0 stays unused.
            table[(21 * k) % 55] = value;
            std::int64_t next = before - value;
            if (next < 0)
                next += M;
            before = value;
            value = next;
        }
        for (int round = 0; round < 4; ++round) {
            for (int i = 1; i <= 55; ++i) {
                // The partner slot runs from 32 at i = 1 to 55 at i = 24, then starts again at 1.
                // From i = 25 on it has already been changed in this round, so the loop has to
                // work in place and in this order. Wrapping comes before the sign test, because a
                // difference outside 32 bits changes its sign.
                table[i] = Wrap32(table[i] - table[1 + (i + 30) % 55]);
                if (table[i] < 0)
                    table[i] += M;
            }
        }
        // Slot 1 becomes the oldest entry, so the first output is slot 1 minus slot 22.
        for (int i = 1; i <= 55; ++i)
            history_.push_back(table[i]);
    }

    std::int64_t NextRaw()
    {
        // The queue holds the last 55 outputs, oldest first: index 0 is x[n-55] and index 21 is
        // x[n-34].
        std::int64_t x = history_[0] - history_[21];
        // M would scale to 1.0, which a draw must never reach, so it is lowered by one.
        if (x == M)
            x = M - 1;
        if (x < 0)
            x += M;
        history_.pop_front();
        history_.push_back(x);
        return x;
    }
    // The library form scales by multiplying with 1 / M (not dividing by M: the last bit differs).
    double NextUnit() { return static_cast<double>(NextRaw()) * (1.0 / static_cast<double>(M)); }

private:
    static constexpr std::int64_t M = 2147483647;
    static std::int64_t Wrap32(std::int64_t v)
    {
        // Keeps the low 32 bits and reads them as a signed number: 0x80000000 becomes -2147483648.
        v &= 0xFFFFFFFFLL;
        return v >= 0x80000000LL ? v - 0x100000000LL : v;
    }
    std::deque<std::int64_t> history_;
};

} // namespace

TEST(SubtractiveRandom, MatchesTheTextbookSequenceForManySeeds)
{
    // Seeds 161803398 and 161803399 give starting values of 0 and -1; the last two are the
    // extremes that share one sequence.
    const int seeds[] = { 0, 1, 42, 161803398, 161803399, -7, 2147483647, std::numeric_limits<int>::min() };
    for (int seed : seeds) {
        MatchCore::SubtractiveRandom random(seed);
        ReferenceGenerator reference(seed);
        // The comparison is exact to the last bit, and 500 draws replace the 55-entry history
        // about nine times.
        for (int n = 0; n < 500; ++n)
            ASSERT_EQ(random.Sample(), reference.NextUnit()) << "seed " << seed << " draw " << n;
    }
}

TEST(SubtractiveRandom, FirstSamplesOfSeedZeroAreTheWellKnownOnes)
{
    MatchCore::SubtractiveRandom random(0);
    EXPECT_DOUBLE_EQ(random.Sample(), 0.7262432699679598);
    EXPECT_DOUBLE_EQ(random.Sample(), 0.8173253595909687);
}

TEST(SubtractiveRandom, NegativeSeedGivesTheSequenceOfItsAbsoluteValue)
{
    MatchCore::SubtractiveRandom a(-1234), b(1234);
    for (int n = 0; n < 100; ++n)
        ASSERT_EQ(a.Next(0, 1000), b.Next(0, 1000));
}

TEST(RandomSeed, IntegerDrawsFollowTheSampleAndExcludeTheirMaximum)
{
    Engine::Runtime rt;
    MatchCore::RandomSeed::Init(20240601);
    ReferenceGenerator reference(20240601);
    struct Case {
        int min, max;
    };
    const Case cases[]
        = { { 0, 1 }, { 0, 2 }, { 2, 4 }, { -5, 5 }, { 7, 7 }, { 0, 6 }, { -2147483647 - 1, 2147483647 } };
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int n = 0; n < 400; ++n) {
            // Drawn on every pass, even for the empty range 7 to 7, because Range uses up a sample
            // there too; skipping it would put the two generators out of step.
            const double u = reference.NextUnit();
            // For -5 to 5 and u = 0.73, floor(10 * 0.73) is 7 and the result 2. The width is
            // worked out in double because for the last case it doesn't fit in an int.
            const int expected = static_cast<int>(
                c.min + static_cast<std::int64_t>(std::floor(u * (static_cast<double>(c.max) - c.min))));
            const int value = MatchCore::RandomSeed::Range(c.min, c.max);
            ASSERT_EQ(value, expected) << c.min << ".." << c.max;
            if (c.max > c.min) {
                ASSERT_GE(value, c.min);
                ASSERT_LT(value, c.max);
            } else {
                ASSERT_EQ(value, c.min);
            }
            seen.insert(value);
        }
        const std::int64_t width = static_cast<std::int64_t>(c.max) - c.min;
        // Only narrow ranges are checked for completeness; 400 draws can't cover the full int
        // range.
        if (width > 0 && width <= 10) {
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(width)) << c.min << ".." << c.max;
        }
    }
}

TEST(RandomSeed, RealDrawsScaleTheSample)
{
    Engine::Runtime rt;
    MatchCore::RandomSeed::Init(99);
    ReferenceGenerator reference(99);
    for (int n = 0; n < 200; ++n) {
        // The width is 2.5 - (-1.5) = 4, so a sample of 0.5 gives 0.5.
        const float expected = static_cast<float>(-1.5 + 4.0 * reference.NextUnit());
        const float value = MatchCore::RandomSeed::Range(-1.5f, 2.5f);
        ASSERT_FLOAT_EQ(value, expected);
        ASSERT_GE(value, -1.5f);
        ASSERT_LT(value, 2.5f);
    }
}

TEST(RandomSeed, CallTimesCountsEveryDrawAndInitResetsIt)
{
    Engine::Runtime rt;
    EXPECT_EQ(MatchCore::RandomSeed::Init(5), 5);
    EXPECT_EQ(MatchCore::RandomSeed::Seed(), 5);
    MatchCore::RandomSeed::Range(0, 10);
    // A range with nothing to choose from still counts as a draw.
    MatchCore::RandomSeed::Range(3, 3);
    MatchCore::RandomSeed::Range(0.f, 1.f);
    EXPECT_EQ(MatchCore::RandomSeed::CallTimes(), 3);
    // Sets the counter to 40, so the one draw after it brings it to 41.
    MatchCore::RandomSeed::SetCallTimes(40);
    MatchCore::RandomSeed::Range(0, 10);
    EXPECT_EQ(MatchCore::RandomSeed::CallTimes(), 41);
    MatchCore::RandomSeed::Init(5);
    EXPECT_EQ(MatchCore::RandomSeed::CallTimes(), 0);
}

TEST(RandomSeed, SameSeedReplaysTheSameDraws)
{
    Engine::Runtime rt;
    MatchCore::RandomSeed::Init(777);
    std::vector<int> first;
    for (int n = 0; n < 50; ++n)
        first.push_back(MatchCore::RandomSeed::Range(0, 6));
    MatchCore::RandomSeed::Init(777);
    for (int n = 0; n < 50; ++n)
        ASSERT_EQ(MatchCore::RandomSeed::Range(0, 6), first[n]);
}

TEST(RandomSeed, ClockSeedsDifferEachTimeAndAreNeverZero)
{
    Engine::Runtime rt;
    MatchCore::RandomSeed::Range(0, 10);
    // Zero asks for a seed taken from the clock, and Init returns the one chosen. Two calls in
    // direct succession must still differ.
    const int a = MatchCore::RandomSeed::Init(0);
    EXPECT_EQ(MatchCore::RandomSeed::CallTimes(), 0);
    const int b = MatchCore::RandomSeed::Init(0);
    EXPECT_NE(a, 0);
    EXPECT_NE(b, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(MatchCore::RandomSeed::Seed(), b);
}

TEST(RandomSeed, MaxBelowMinIsLoggedAndGivesMinWithoutDrawing)
{
    Engine::Runtime rt;
    TestSupport::LogCapture log;
    MatchCore::RandomSeed::Init(3);
    EXPECT_EQ(MatchCore::RandomSeed::Range(5, 2), 5);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "RandomSeed.Range" }));
    // The refused call is counted although the generator didn't move: the next draw matches the
    // reference's very first sample. The count can therefore run ahead of the samples used.
    EXPECT_EQ(MatchCore::RandomSeed::CallTimes(), 1);
    ReferenceGenerator reference(3);
    EXPECT_EQ(MatchCore::RandomSeed::Range(0, 1000), static_cast<int>(reference.NextUnit() * 1000));
}

TEST(RandomSeed, EachRuntimeStartsFresh)
{
    int first = 0;
    {
        // This runtime ends with the block, before the next one is made. The later draw must
        // repeat the first value although two samples were used here and Init is never called.
        Engine::Runtime rt;
        first = MatchCore::RandomSeed::Range(0, 1000000);
        MatchCore::RandomSeed::Range(0, 10);
    }
    Engine::Runtime rt;
    EXPECT_EQ(MatchCore::RandomSeed::CallTimes(), 0);
    EXPECT_EQ(MatchCore::RandomSeed::Range(0, 1000000), first);
}
