// The runtime's directory of the services a game lends its behaviours: found by type,
// one directory a runtime, and a loud failure for a service nobody added.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "TestRuntime.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ServiceDirectory.h"

namespace ff {
namespace {

struct Score {
    int points = 0;
};
struct Weather {
    std::string sky = "blue";
};

// Adds a point to the score it is lent at each start.
class Scorer : public Behaviour {
  public:
    static constexpr const char* kTypeName = "Scorer";
    const char* TypeName() const override { return kTypeName; }
    void Start() override { ++Service<Score>().points; }
};

TEST(ServiceDirectoryTest, EachTypeFindsWhatWasAddedUnderIt) {
    Score score;
    Weather weather;
    ServiceDirectory services;
    services.Add(score);
    EXPECT_TRUE(services.Has<Score>());
    EXPECT_FALSE(services.Has<Weather>());
    EXPECT_THROW(services.Get<Weather>(), std::logic_error);
    services.Add(weather);
    EXPECT_EQ(&services.Get<Score>(), &score);
    EXPECT_EQ(&services.Get<Weather>(), &weather);

    Score other;
    services.Add(other);  // takes the place of the first
    EXPECT_EQ(&services.Get<Score>(), &other);
    services.Remove<Score>();
    EXPECT_FALSE(services.Has<Score>());
    EXPECT_EQ(&services.Get<Weather>(), &weather);
}

TEST(ServiceDirectoryTest, TwoRuntimesLendTheirBehavioursTheirOwnServices) {
    const nlohmann::json scene = {{{"name", "Scorer"}, {"behaviours", {{{"type", "Scorer"}}}}}};
    Score first, second;
    test::TestRuntime one, two;
    for (auto* test : {&one, &two}) {
        test->registry.Add<Scorer>();
        test->WriteScene("scoring", scene);
    }
    one.Get().Services().Add(first);
    two.Get().Services().Add(second);
    ASSERT_TRUE(one.Get().LoadSceneNow("scoring"));
    one.Run(0.1);
    ASSERT_TRUE(one.Get().LoadSceneNow("scoring"));
    one.Run(0.1);
    ASSERT_TRUE(two.Get().LoadSceneNow("scoring"));
    two.Run(0.1);
    EXPECT_EQ(first.points, 2);
    EXPECT_EQ(second.points, 1);
}

// A behaviour run without a service it needs stops its step with a report naming the
// service, and the rest of the scene goes on.
TEST(ServiceDirectoryTest, AMissingServiceIsReportedNotMadeUp) {
    test::TestRuntime test;
    test.registry.Add<Scorer>();
    test.WriteScene("scoring", {{{"name", "Scorer"}, {"behaviours", {{{"type", "Scorer"}}}}}});
    ASSERT_TRUE(test.Get().LoadSceneNow("scoring"));
    test.Run(0.1);
    EXPECT_EQ(test.Get().ActiveSceneName(), "scoring");
    bool reported = false;
    for (const auto& line : test.Get().GetLog().Lines())
        reported = reported || (line.find("Error in Scorer start") != std::string::npos &&
                                line.find("Score") != std::string::npos);
    EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace ff
