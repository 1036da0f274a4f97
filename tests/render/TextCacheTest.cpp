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

TEST(TextCache, ForgetsABlockNotDrawnForItsIdleFrames) {
  TextCache cache;
  cache.Insert("passing value", Sized(1));
  cache.Insert("drawn now and then", Sized(2));
  // Both drawn in frame 0; one of them again every tenth frame.
  for (uint64_t frame = 0; frame < TextCache::kIdleFrames; ++frame) {
    if (frame % 10 == 9) {
      ASSERT_NE(cache.Find("drawn now and then"), nullptr);
    }
    cache.EndFrame();
  }
  EXPECT_EQ(cache.size(), 2u) << "gone before its idle frames were up";
  cache.EndFrame();
  EXPECT_EQ(cache.Find("passing value"), nullptr);
  EXPECT_EQ(cache.size(), 1u) << "the block drawn in frame 29 went too";
  for (uint64_t frame = 0; frame < TextCache::kIdleFrames; ++frame) cache.EndFrame();
  EXPECT_EQ(cache.size(), 0u);
  // A block inserted again after it went counts its idle frames afresh.
  cache.Insert("passing value", Sized(3));
  cache.EndFrame();
  EXPECT_EQ(cache.Find("passing value")->width, 3);
}

}  // namespace
}  // namespace qv
