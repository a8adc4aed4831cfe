// The game's behaviour types as scene files name them: each made under a name gives that
// name back as its own, and no two names make the same type.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeindex>

#include "TestGame.h"
#include "game/GameBehaviours.h"

namespace ff {
namespace {

TEST(BehaviourTypes, EachNameMakesItsOwnTypeThatGivesTheNameBack) {
    test::TestGameRuntime test;
    RegisterGameBehaviours(test.registry);
    const auto names = test.registry.TypeNames();
    ASSERT_FALSE(names.empty());
    std::map<std::type_index, std::string> madeBy;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto object = test.Get().CreateObject("holder of " + name);
        object->SetActive(false);
        Behaviour& made = test.registry.Create(name, *object);
        EXPECT_EQ(made.TypeName(), name);
        const auto [other, fresh] = madeBy.emplace(typeid(made), name);
        EXPECT_TRUE(fresh) << "the same type as " << other->second;
    }
}

}  // namespace
}  // namespace ff
