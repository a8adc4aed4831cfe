// A runtime for tests of what a scene file cannot make the game do: each case writes a
// scene of its own, falling back to a safe one, over a one-picture asset folder.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "PngWrite.h"
#include "TestRuntime.h"

namespace ff::test {

class SceneLimitsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test.WriteScene("safe", nlohmann::json::array({{{"name", "Keeper"}}}));
        ASSERT_TRUE(WritePng(test.AssetDir() / "pictures" / "dot.png", 2, 2, 255, 255, 255, 255));
    }
    const std::string& LastLine() { return test.Get().GetLog().Lines().back(); }
    // Scenes are read once a run: each case writes one of its own.
    std::string NextScene() {
        const std::string name = "limits" + std::to_string(++scenes);
        test.Get().SetFallbackScene(name, "safe");
        return name;
    }
    int scenes = 0;

    TestRuntime test;
};

}  // namespace ff::test
