// The headless host: fixed frames, no input, and the addresses it was asked to open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/HeadlessHost.h"

namespace ff {
namespace {

TEST(HeadlessHost, FixedFramesNoInputAndRecordedAddresses) {
    HeadlessHost host;
    EXPECT_TRUE(host.Headless());
    EXPECT_EQ(host.ScreenSize(), glm::ivec2(1280, 720));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(host.FrameSeconds(), 1.0 / 60.0);
    bool quit = false;
    EXPECT_TRUE(host.PollEvents(quit).empty());
    EXPECT_FALSE(quit);
    EXPECT_TRUE(host.OpenAddress("https://example.com/a"));
    EXPECT_TRUE(host.OpenAddress("https://example.com/b"));
    EXPECT_EQ(host.OpenedAddresses(),
              (std::vector<std::string>{"https://example.com/a", "https://example.com/b"}));
    host.KeepScreenAwake();
    host.SetScreenSize({800, 600});
    EXPECT_EQ(host.ScreenSize(), glm::ivec2(800, 600));
}

}  // namespace
}  // namespace ff
