/*
 * Checks the preview of the next brick: where it stands for a column, which picture and size it
 * takes for a value, and that it stays out of the pointer's way. Each test boots its own
 * GameDriver and builds the preview object by hand.
 */
#include <gtest/gtest.h>

#include "board/Next.h"
#include "data/GameDataManager.h"
#include "platform/ui/RectTransform.h"
#include "skins/ConfigeManager.h"
#include "support/GameDriver.h"

namespace {

TEST(NextTest, AimsUnderTheColumnWithThePictureOfItsValue) {
  GameDriver driver;
  ASSERT_TRUE(driver.booted());
  ConfigeManager::Instance()->Init();
  GameDataManager::Instance()->Init();

  qv::GameObject& preview = driver.scene().CreateObject("Next");
  auto* rect = preview.AddComponent<qv::RectTransform>();
  auto* image = preview.AddComponent<qv::Image>();
  auto* next = preview.AddComponent<Next>();
  EXPECT_EQ(preview.localPosition(), (qv::Vec2{0, -470}));
  // Hidden first, so that the active check after the first Init proves that Init itself shows the
  // preview.
  preview.SetActive(false);

  next->m_Image = image;
  struct Case {
    int column;
    int value;
    float x;
  };
  // Columns lie 118 apart around column 2, so column 4 stands at (4 - 2) * 118 = 236.
  for (const Case c : {Case{0, 2, -236}, Case{2, 64, 0}, Case{4, 16, 236}}) {
    SCOPED_TRACE(c.column);
    next->Init(c.column, c.value);
    EXPECT_EQ(next->Index(), c.column);
    EXPECT_EQ(next->Value(), c.value);
    EXPECT_EQ(preview.localPosition(), (qv::Vec2{c.x, -470}));
    EXPECT_TRUE(preview.activeSelf());
    EXPECT_EQ(image->spriteName(), std::to_string(c.value));
    EXPECT_EQ(rect->size, (qv::Vec2{118, 118}));
  }
}

TEST(NextTest, ThePreviewNeverCatchesThePointer) {
  GameDriver driver;
  qv::GameObject& preview = driver.scene().CreateObject("Next");
  // Stays inactive until m_Image is set, so the preview is switched on with its image in place.
  preview.SetActive(false);
  auto* image = preview.AddComponent<qv::Image>();
  preview.AddComponent<Next>()->m_Image = image;
  preview.SetActive(true);
  EXPECT_FALSE(image->raycastTarget);
}

}  // namespace
