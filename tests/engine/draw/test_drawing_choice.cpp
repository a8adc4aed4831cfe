// The rule that picks a window's driver: what was asked for, else software GL's absence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw/DrawingChoice.h"

namespace ff {
namespace {

// Each row joins a request with the facts about a machine and names the one driver ChooseDrawing
// must return. A request for a particular driver wins, except that software drawing needs the
// rasterizer and gives kSdlRenderer without it. Left automatic, the choice is kRaster when a
// rasterizer exists and either there is no GPU or software GL is switched on. For that switch, "1"
// and "true" count as on, while an empty text, "0" and "false" count as off.
TEST(DrawingChoice, FollowsTheAskAndElseWhetherGlCouldBeHardware) {
    using enum WindowDrawing;
    struct Case {
        const char* what;
        WindowDrawing asked;
        std::string libglAlwaysSoftware;
        bool gpu;
        bool rasterizer;
        WindowDrawing chosen;
    };
    const std::vector<Case> cases = {
        {"a GPU to draw with", kAutomatic, "", true, true, kSdlRenderer},
        {"no render device (Xvfb, a container)", kAutomatic, "", false, true, kRaster},
        {"software GL asked for", kAutomatic, "1", true, true, kRaster},
        {"software GL asked for in words", kAutomatic, "true", true, true, kRaster},
        {"software GL turned off with 0", kAutomatic, "0", true, true, kSdlRenderer},
        {"software GL turned off with false", kAutomatic, "false", true, true, kSdlRenderer},
        {"gl asked for without a GPU", kSdlRenderer, "", false, true, kSdlRenderer},
        {"gl asked for under software GL", kSdlRenderer, "1", true, true, kSdlRenderer},
        {"software asked for with a GPU", kRaster, "", true, true, kRaster},
        {"the browser, left automatic", kAutomatic, "", false, false, kSdlRenderer},
        {"the browser, software asked for", kRaster, "1", false, false, kSdlRenderer},
    };
    for (const Case& c : cases) {
        const DrawingMachine machine{c.libglAlwaysSoftware, c.gpu, c.rasterizer};
        EXPECT_EQ(ChooseDrawing(c.asked, machine), c.chosen) << c.what;
    }
}

TEST(DrawingChoice, ThisMachineWithoutTheRasterizerNeedsNoLook) {
    const DrawingMachine machine = ThisMachine(false);
    EXPECT_FALSE(machine.rasterizer);
    EXPECT_EQ(ChooseDrawing(WindowDrawing::kAutomatic, machine), WindowDrawing::kSdlRenderer);
    // What this machine has varies from host to host, so the test only asks that automatic is
    // resolved to a real driver.
    EXPECT_NE(ChooseDrawing(WindowDrawing::kAutomatic, ThisMachine(true)),
              WindowDrawing::kAutomatic);
}

}  // namespace
}  // namespace ff
