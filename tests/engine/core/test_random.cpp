// The game's random draws: SplitMix64 gives its published numbers, a seed gives
// the same draws here as in an independent implementation of the same rules, and
// whole numbers stay in their range and come out evenly.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/SplitMix64.h"

namespace ff {
namespace {

TEST(RandomEngine, SplitMix64GivesItsPublishedNumbers) {
    SplitMix64 engine(1234567);
    const std::array<std::uint64_t, 5> published = {6457827717110365317u, 3203168211198807973u,
                                                    9817491932198370423u, 4593380528125082431u,
                                                    16408922859458223821u};
    for (std::uint64_t expected : published) EXPECT_EQ(engine.Next(), expected);
}

// Worked out by hand from the rules in Random.h (Lemire's method on the top 32 bits,
// reals from the top 53): a change of engine or of either rule changes them.
TEST(RandomDraws, ASeedNamesTheSameDrawsEverywhere) {
    Random whole(1);
    std::vector<int> drawn;
    for (int i = 0; i < 12; ++i) drawn.push_back(whole.Range(0, 15));
    EXPECT_EQ(drawn, (std::vector<int>{8, 11, 14, 6, 6, 11, 13, 7, 4, 11, 6, 9}));
    Random real(1);
    EXPECT_EQ(real.Value(), 0.5665615797042847f);
    EXPECT_EQ(real.Value(), 0.7457817792892456f);
    EXPECT_EQ(real.Value(), 0.9710027575492859f);
}

TEST(RandomDraws, WholeNumbersStayInTheirRangeAndAnEmptyRangeGivesItsStart) {
    struct Case {
        int lo, hi;
    };
    const Case cases[] = {{0, 1}, {-3, 4}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}, {100, 103}};
    Random random(9);
    for (const Case& c : cases)
        for (int i = 0; i < 2000; ++i) {
            const int v = random.Range(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi);
        }
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(7, 3), 7);
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomDraws, EachOfSixFacesComesAboutEquallyOften) {
    Random random(3);
    std::array<int, 6> counts{};
    for (int i = 0; i < 60000; ++i) ++counts[static_cast<std::size_t>(random.Range(0, 6))];
    for (int count : counts) EXPECT_NEAR(count, 10000, 400);
    for (int i = 0; i < 1000; ++i) {
        const float v = random.Range(-0.5f, 0.25f);
        ASSERT_GE(v, -0.5f);
        ASSERT_LE(v, 0.25f);
    }
}

}  // namespace
}  // namespace ff
