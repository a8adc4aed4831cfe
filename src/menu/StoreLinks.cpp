/*
 * Builds store addresses by appending an encoded identifier to a configured prefix.
 */
#include "menu/StoreLinks.h"

#include <cctype>
#include <cstdio>

namespace ff {

std::string EncodeQueryValue(const std::string& value) {
    std::string out;
    // Unsigned, because std::isalnum is undefined for negative values other than EOF.
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the terminator: a space becomes %20.
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", c);
            out += buffer;
        }
    }
    return out;
}

std::string StoreLinks::AppDetails(const std::string& appId) const {
    return appDetailsAddress + EncodeQueryValue(appId);
}

std::string StoreLinks::Publisher() const {
    return publisherAddress + EncodeQueryValue(publisherId);
}

}  // namespace ff
