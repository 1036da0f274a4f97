#include "platform/render/TextCache.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TextCache::Block Sized(int width) {
  TextCache::Block block;
  block.width = width;
  return block;
}

TEST(TextCache, DropsTheLeastRecentlyUsedBlockWhenFull) {
  TextCache cache(2);
  cache.Insert("a", Sized(1));
  cache.Insert("b", Sized(2));
  ASSERT_NE(cache.Find("a"), nullptr);  // "a" is now the most recent
  cache.Insert("c", Sized(3));
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.Find("b"), nullptr);
  ASSERT_NE(cache.Find("a"), nullptr);
  EXPECT_EQ(cache.Find("a")->width, 1);
  EXPECT_EQ(cache.Find("c")->width, 3);
}

TEST(TextCache, InsertingAKeyAgainReplacesItsBlock) {
  TextCache cache(2);
  cache.Insert("a", Sized(1));
  cache.Insert("a", Sized(5));
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.Find("a")->width, 5);
}

}  // namespace
}  // namespace qv
