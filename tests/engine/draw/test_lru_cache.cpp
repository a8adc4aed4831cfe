// The cache that forgets the least recently used entry.
#include <gtest/gtest.h>

#include <string>

#include "platform/draw/LruCache.h"

namespace ff {
namespace {

TEST(LruCache, ForgetsTheLeastRecentlyUsed) {
    LruCache<std::string, int> cache(2);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    ASSERT_NE(cache.Find("a"), nullptr);  // "b" is now the oldest
    cache.Insert("c", 3);
    EXPECT_EQ(cache.Find("b"), nullptr);
    ASSERT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 1);
    EXPECT_EQ(*cache.Find("c"), 3);
    cache.Insert("c", 4);
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(*cache.Find("c"), 4);
}

}  // namespace
}  // namespace ff
