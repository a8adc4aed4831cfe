// Fuzzes the scene and template file parser: any bytes either parse into
// definitions or fail with a SceneError, never crash.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/scene/SceneDef.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto document = nlohmann::json::parse(data, data + size, nullptr, false);
    if (document.is_discarded()) return 0;
    try {
        ff::ParseScene(document, "fuzz.json");
    } catch (const ff::SceneError&) {
    }
    try {
        ff::ParseObject(document, "fuzz.json", "");
    } catch (const ff::SceneError&) {
    }
    return 0;
}
