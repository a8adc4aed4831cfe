/*
 * Records each address in order and reports success without opening anything.
 */
#include "platform/headless/HeadlessHost.h"

namespace ff {

bool HeadlessHost::OpenAddress(const std::string& address) {
    opened.push_back(address);
    return true;
}

}  // namespace ff
