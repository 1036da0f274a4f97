// The floating "+N" coin texts: hidden from the start, each rises after a
// second while fading in, fades out and hides; the home screen has its own.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/ui/Text.h"
#include "ui/MoneyAnimManager.h"
#include "unit/ui/RouterFixture.h"

namespace qv::test {
namespace {

constexpr Color kGold{1, 0.8f, 0, 1};

// Holds one manager with three texts and a router whose only panel is the home screen. Whether
// that panel is open decides which text a gain uses. The two pairs of positions differ in both x
// and height, so a text sent along the wrong path is noticed.
class MoneyAnimManagerTest : public BareRouterFixture {
 protected:
  MoneyAnimManagerTest() {
    // The texts stand under a label whose colour they take.
    GameObject& label = MakeChild(*canvas_, "Balance");
    label.AddComponent<Text>()->color = kGold;
    money_ = MakeText(label, "Money");
    getMoney_ = MakeText(label, "GetMoney");
    homeMoney_ = MakeText(label, "HomeMoney");
    // The fields are set before the manager's creation step, as a scene does.
    GameObject& host = MakeChild(*canvas_, "MoneyAnim");
    // Keeps the creation step from running inside AddComponent, when the text fields would still
    // be null.
    host.SetActive(false);
    anim_ = host.AddComponent<MoneyAnimManager>();
    anim_->m_Money = money_;
    anim_->m_GetMoney = getMoney_;
    anim_->m_HomeMoney = homeMoney_;
    anim_->startPos = {10, 0};
    anim_->endPos = {10, 60};
    anim_->allStartPos = {200, 0};
    anim_->allEndPos = {200, 80};
    host.SetActive(true);
    home_ = MakePanel<HomePanel>("Home");
    AddMove(*home_, 0.1f);
    home_->Init();
    ui_->m_Home = home_;
  }

  Text* MakeText(GameObject& parent, const std::string& name) {
    Text* text = MakeChild(parent, name).AddComponent<Text>();
    // Blue, unlike the gold label, so a text that kept its own colour fails the red and green
    // checks.
    text->color = {0, 0, 1, 1};
    return text;
  }
  // Allows a hundredth of a unit on each axis for rounding in the animated positions.
  static bool Near(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; }

  Text* money_ = nullptr;
  Text* getMoney_ = nullptr;
  Text* homeMoney_ = nullptr;
  MoneyAnimManager* anim_ = nullptr;
  HomePanel* home_ = nullptr;
};

// No gain has been shown yet: the hiding is done by the creation step, when the fixture activates
// the host.
TEST_F(MoneyAnimManagerTest, TheGameAndBalanceTextsStartHidden) {
  EXPECT_FALSE(money_->gameObject().activeSelf());
  EXPECT_FALSE(getMoney_->gameObject().activeSelf());
  EXPECT_TRUE(homeMoney_->gameObject().activeSelf()) << "the home screen's text is the home panel's to show";
}

TEST_F(MoneyAnimManagerTest, AGainRisesOverTheBalanceOrTheHomeScreensBalance) {
  struct Case {
    const char* name;
    bool homeOpen;
    Text* shown;
    Text* untouched;
    Vec2 from;
    Vec2 to;
  };
  const Case cases[] = {
      {"in a game", false, money_, homeMoney_, {200, 0}, {200, 80}},
      {"on the home screen", true, homeMoney_, money_, {-220, 0}, {-180, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.homeOpen) {
      // Opened only for the second row, which therefore has to stay last; 0.2 s outlasts the
      // panel's entrance of 0.1 s.
      home_->Open(nullptr, 0);
      Seconds(0.2);
    }
    Text& text = *c.shown;
    Text& other = *c.untouched;
    const std::string otherText = other.text;
    anim_->ShowAddMoney(25);
    EXPECT_EQ(text.text, "+25");
    EXPECT_EQ(other.text, otherText);
    EXPECT_TRUE(text.gameObject().activeSelf());
    EXPECT_TRUE(Near(text.gameObject().localPosition(), c.from));
    EXPECT_EQ(text.color.r, kGold.r) << "the label's colour";
    EXPECT_EQ(text.color.g, kGold.g);
    EXPECT_EQ(text.color.a, 0);

    // The looks fall at 0.9 s (still waiting), 1.5 s (about halfway up), 2.05 s (arrived, already
    // fading) and 3.05 s (gone).
    Seconds(0.9);
    EXPECT_TRUE(Near(text.gameObject().localPosition(), c.from)) << "it waits a second";
    EXPECT_EQ(text.color.a, 0);
    Seconds(0.6);
    EXPECT_GT(text.color.a, 0);
    EXPECT_FALSE(Near(text.gameObject().localPosition(), c.from));
    Seconds(0.55);
    EXPECT_TRUE(Near(text.gameObject().localPosition(), c.to));
    EXPECT_LT(text.color.a, 1) << "fading out again";
    Seconds(1);
    EXPECT_EQ(text.color.a, 0);
    EXPECT_FALSE(text.gameObject().activeSelf());
  }
}

// One call starts both texts with the same amount, each on its own path: the game's coins from
// startPos to endPos, the balance from allStartPos to allEndPos.
TEST_F(MoneyAnimManagerTest, DoubledCoinsRiseOverTheGamesCoinsAndTheBalanceTogether) {
  anim_->ShowDoubleMoney(7);
  for (Text* text : {getMoney_, money_}) {
    EXPECT_EQ(text->text, "+7");
    EXPECT_TRUE(text->gameObject().activeSelf());
  }
  EXPECT_TRUE(Near(getMoney_->gameObject().localPosition(), {10, 0}));
  EXPECT_TRUE(Near(money_->gameObject().localPosition(), {200, 0}));
  // One second of waiting and one of rising, with three steps to spare.
  Seconds(2.05);
  EXPECT_TRUE(Near(getMoney_->gameObject().localPosition(), {10, 60}));
  EXPECT_TRUE(Near(money_->gameObject().localPosition(), {200, 80}));
}

TEST_F(MoneyAnimManagerTest, DisablingEndsTheRiseAndHidesTheTexts) {
  anim_->ShowDoubleMoney(7);
  // Halfway up, so the jump to the end position can be told from a rise that had already finished.
  Seconds(1.5);
  anim_->SetEnabled(false);
  for (Text* text : {getMoney_, money_}) {
    EXPECT_FALSE(text->gameObject().activeSelf());
    EXPECT_TRUE(Near(text->gameObject().localPosition(), text == money_ ? Vec2{200, 80} : Vec2{10, 60}))
        << "the rise ends where it would";
  }
  // Longer than the rest of the animation would have taken, so a step left running would have had
  // time to show the text again.
  Seconds(3);
  EXPECT_FALSE(money_->gameObject().activeSelf());
}

}  // namespace
}  // namespace qv::test
