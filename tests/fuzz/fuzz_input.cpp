// Fuzzes the input-script reader: any text gives touches in time order or fails
// with a message naming the line, never crashes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "game/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const auto touches = ff::ParseInputScriptText(text, "fuzz.txt");
        for (std::size_t i = 1; i < touches.size(); ++i)
            if (!(touches[i - 1].time <= touches[i].time)) std::abort();
        for (const auto& touch : touches)
            if (!std::isfinite(touch.time) || !std::isfinite(touch.event.position.x)) std::abort();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
