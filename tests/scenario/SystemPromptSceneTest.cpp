// The system prompt of the real scene: each kind says what it is about in
// the player's language, also when it is shown again while still up.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/GameDriver.h"
#include "ui/GameUIManager.h"

namespace {

struct WordsCase {
  const char* language;
  int kind;
  const char* words;
  bool price;  // the level mode's price under the words
};

const WordsCase kWordsCases[] = {
    {"en", 0, "Coming soon!", false},
    {"en", 1, "Not enough coins", false},
    {"en", 2, "Not enough coins", true},
    {"zh-Hans", 1, "金币不足", false},
    {"zh-Hant", 0, "敬請期待！", false},
};

TEST(SystemPromptSceneTest, EachKindSaysWhatItIsAboutEvenWhenShownAgainWhileUp) {
  for (const WordsCase& row : kWordsCases) {
    SCOPED_TRACE(std::string(row.language) + " kind " + std::to_string(row.kind));
    DriverOptions options;
    options.language = row.language;
    GameDriver driver(options);
    ASSERT_TRUE(driver.booted());
    driver.Settle();
    GameUIManager& ui = *GameUIManager::Instance();
    ASSERT_TRUE(ui.m_systemPrompt && ui.m_PromptText);
    const qv::GameObject* price = driver.Find("Canvas/SystemPrompt/Text/Detail");
    ASSERT_NE(price, nullptr);
    // A prompt of another kind is still up when this one comes.
    ui.SystemTips(static_cast<GameUIManager::ESystemType>((row.kind + 1) % 3));
    driver.RunSeconds(0.5);
    ui.SystemTips(static_cast<GameUIManager::ESystemType>(row.kind));
    driver.RunSeconds(0.3);
    EXPECT_TRUE(ui.m_systemPrompt->activeSelf());
    EXPECT_EQ(ui.m_PromptText->text, row.words);
    EXPECT_EQ(price->activeSelf(), row.price);
    driver.RunSeconds(2);
    EXPECT_FALSE(ui.m_systemPrompt->activeSelf()) << "the prompt goes away by itself";
  }
}

}  // namespace
