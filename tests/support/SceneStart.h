// Starting the real game headless straight into one scene in place of the menu, as the tests
// of a scene's music and sung words do.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "TestGame.h"

namespace ff::test {

// `options` with the game starting in `scene` in place of the menu.
inline SessionOptions InScene(const std::string& scene, SessionOptions options = {}) {
    options.scene = scene;
    return options;
}

// Starts the game and runs it until `scene` is on; for ASSERT_TRUE, saying what went wrong.
inline ::testing::AssertionResult StartedIn(TestGame& game, const std::string& scene) {
    if (!game.Start()) return ::testing::AssertionFailure() << "no start: " << game.startError;
    if (!game.RunUntilScene(scene))
        return ::testing::AssertionFailure()
               << scene << " is not on: " << game.Get().ActiveSceneName() << " is";
    return ::testing::AssertionSuccess();
}

}  // namespace ff::test
