// In the browser an address opens in a new tab of the browser itself, through window.open:
// there is no other program to start, so nothing is left to reap.
#include "platform/sdl/AddressOpener.h"

#include <emscripten.h>

namespace ff {

namespace {

// "noopener": the store's page gets no handle back to the game's page.
// clang-format off
EM_JS(int, OpenInBrowser, (const char* address), {
    try {
        window.open(UTF8ToString(address), "_blank", "noopener");
        return 1;
    } catch (e) {
        console.warn("cannot open " + UTF8ToString(address) + ": " + e);
        return 0;
    }
});
// clang-format on

}  // namespace

bool AddressOpener::Open(const std::string& address) {
    if (!IsWebAddress(address)) return false;
    return OpenInBrowser(address.c_str()) != 0;
}

void AddressOpener::Reap() {}

void AddressOpener::WaitAll() {
    children.clear();
}

}  // namespace ff
