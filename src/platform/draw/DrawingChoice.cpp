/*
 * Gathers the facts about the machine in ThisMachine and decides from them in ChooseDrawing, which
 * reads nothing but its arguments.
 */
#include "platform/draw/DrawingChoice.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace ff {

namespace {

// The match is exact, so any other value, "no" or "FALSE" included, counts as asking.
bool AsksForSoftware(const std::string& value) {
    return !value.empty() && value != "0" && value != "false";
}

bool CanOpenRenderDevice() {
    std::error_code ec;
    // With the error code, a missing /dev/dri gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("renderD") && access(entry.path().c_str(), R_OK | W_OK) == 0)
            return true;
    }
    return false;
}

}  // namespace

WindowDrawing ChooseDrawing(WindowDrawing asked, const DrawingMachine& machine) {
    // Comes before the explicit choice: without the rasterizer even a request for kRaster gets the
    // SDL renderer.
    if (!machine.rasterizer) return WindowDrawing::kSdlRenderer;
    if (asked != WindowDrawing::kAutomatic) return asked;
    if (AsksForSoftware(machine.libglAlwaysSoftware) || !machine.gpuRenderDevice)
        return WindowDrawing::kRaster;
    return WindowDrawing::kSdlRenderer;
}

DrawingMachine ThisMachine(bool rasterizer) {
    DrawingMachine machine;
    machine.rasterizer = rasterizer;
    if (!rasterizer) return machine;  // nothing else matters then
    if (const char* value = std::getenv("LIBGL_ALWAYS_SOFTWARE"))
        machine.libglAlwaysSoftware = value;
    machine.gpuRenderDevice = CanOpenRenderDevice();
    return machine;
}

}  // namespace ff
