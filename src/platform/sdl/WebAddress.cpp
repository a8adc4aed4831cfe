// Which addresses the game opens, the same on the desktop and in the browser: only
// http:// and https:// ones, with nothing in them a shell or a browser could misread.
#include <algorithm>

#include "platform/sdl/AddressOpener.h"

namespace ff {

namespace {

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.size() > prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool HasControlOrSpace(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

}  // namespace

bool AddressOpener::IsWebAddress(const std::string& address) {
    return (StartsWith(address, "http://") || StartsWith(address, "https://")) &&
           !HasControlOrSpace(address);
}

}  // namespace ff
