#include "platform/render/TextCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/resources/SpritePixels.h"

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

// Counters and loading bars pass through many values, each rasterised once:
// past a budget of pixels for blocks not drawn, the oldest go at once.
TEST(TextCache, KeepsOnlyABudgetOfPixelsForBlocksNotDrawn) {
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(SDL_CreateSoftwareRenderer(target.get()),
                                                                    SDL_DestroyRenderer);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  // Each block a quarter of the budget.
  constexpr int kSide = 128;
  static_assert(kSide * kSide * 4 * 4 == TextCache::kIdleBytes);
  const auto block = [&] {
    TextCache::Block made;
    made.fill.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide));
    made.width = made.height = kSide;
    return made;
  };
  TextCache cache;
  cache.Insert("title", block());
  for (int percent = 0; percent <= 10; ++percent) {
    ASSERT_NE(cache.Find("title"), nullptr) << "drawn every frame, at " << percent;
    cache.Insert(std::to_string(percent) + "%", block());
    cache.EndFrame();
  }
  EXPECT_EQ(cache.size(), 6u) << "the title, the value drawn last and the four before it";
  cache.EndFrame();  // a frame drawing no text: a budget's worth stays, the last drawn
  EXPECT_EQ(cache.size(), 4u);
  for (const char* kept : {"title", "10%", "9%", "8%"}) EXPECT_NE(cache.Find(kept), nullptr) << kept;
  for (const char* gone : {"7%", "6%", "5%"}) EXPECT_EQ(cache.Find(gone), nullptr) << gone;
}

}  // namespace
}  // namespace qv
