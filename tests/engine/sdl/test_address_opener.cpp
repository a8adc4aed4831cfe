// Opening web addresses with another program: nothing but web addresses, the program started
// and reaped, and a missing program.
#include <gtest/gtest.h>

#include "platform/sdl/AddressOpener.h"

namespace ff {
namespace {

TEST(AddressOpener, RefusesAnythingButWebAddresses) {
    AddressOpener opener("true");
    for (const char* address :
         {"", "ftp://example.com", "file:///etc/passwd", "javascript:alert(1)", "http://",
          "mailto:someone@example.com", " https://example.com", "https://exa mple.com",
          "https://example.com\n--help", "market://details?id=x"}) {
        EXPECT_FALSE(AddressOpener::IsWebAddress(address)) << address;
        EXPECT_FALSE(opener.Open(address)) << address;
    }
    EXPECT_EQ(opener.Running(), 0);
}

TEST(AddressOpener, StartsTheProgramAndReapsIt) {
    AddressOpener opener("true");
    for (const char* address :
         {"http://example.com", "https://example.com/store/apps/details?id=a.b&hl=en"}) {
        EXPECT_TRUE(AddressOpener::IsWebAddress(address)) << address;
        EXPECT_TRUE(opener.Open(address)) << address;
    }
    // A child that already ended may have been reaped by the second Open.
    EXPECT_LE(opener.Running(), 2);
    opener.WaitAll();
    EXPECT_EQ(opener.Running(), 0);
}

TEST(AddressOpener, FailsWhenTheProgramIsMissing) {
    AddressOpener opener("ff-no-such-program-anywhere");
    EXPECT_FALSE(opener.Open("https://example.com"));
    EXPECT_EQ(opener.Running(), 0);
}

}  // namespace
}  // namespace ff
