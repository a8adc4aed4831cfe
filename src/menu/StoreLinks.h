// The store addresses the menu opens: an app's details page (the app's store
// identifier in the query key "id") and the publisher's page. The addresses and
// the publisher's identifier are settings of the scene.
#pragma once

#include <string>

namespace ff {

struct StoreLinks {
    std::string appDetailsAddress = "https://play.google.com/store/apps/details?id=";
    std::string publisherAddress = "https://play.google.com/store/apps/dev?id=";
    std::string publisherId;

    std::string AppDetails(const std::string& appId) const;
    std::string Publisher() const;
};

// Percent-encodes a query value so an identifier cannot add keys or change the address.
std::string EncodeQueryValue(const std::string& value);

}  // namespace ff
