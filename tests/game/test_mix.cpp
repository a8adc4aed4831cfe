// Each scene's mix as heard holds its targets: every clip a scene plays, measured with
// libebur128 at the volume the scene and the mix give it, against the music under it.
#include <gtest/gtest.h>

#include <iostream>

#include "MixTable.h"

namespace ff {
namespace {

class SceneMixTest : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneMixTest, SpeechSitsAboveTheMusicAndEffectsBesideIt) {
    MixRun run;
    run.assets = FF_ASSET_DIR;
    run.date = FF_TEST_DATE;
    run.seconds = 40;
    const SceneMix mix = HearScene(run, GetParam());
    ASSERT_FALSE(mix.sounds.empty());
    std::cout << MixTableText({mix});
    for (const std::string& fault : MixFaults(mix)) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneMixTest, ::testing::ValuesIn(MixScenes()));

}  // namespace
}  // namespace ff
