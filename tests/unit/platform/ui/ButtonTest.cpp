/*
 * Presses, moves and releases a pointer at points of the design canvas and counts the clicks that
 * reach each button. The counters are raised by onClick listeners, so a test reads them after a
 * gesture to see whether it ended as a click. The cases run from plain taps through switched off
 * buttons and canvas groups to a scroll view that takes the gesture over as a drag.
 */
#include "platform/ui/Button.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "unit/platform/ui/UiFixture.h"

namespace qv::test {
namespace {

// Two buttons side by side over a background that catches the pointer too.
class ButtonTest : public UiFixture {
 protected:
  // The background is made first and so lies under both buttons; a release beside them still lands
  // on a widget.
  ButtonTest() {
    Picture("Background", {0, 0}, {720, 1280});
    left = AddButton("Left", {-150, 0}, leftClicks);
    right = AddButton("Right", {150, 0}, rightClicks);
  }

  // The listener keeps a reference to the counter, so the counter has to live as long as the
  // button can be clicked.
  Button* AddButton(const std::string& name, Vec2 at, int& counter) {
    Image& face = Picture(name, at, {200, 100});
    Button* button = face.gameObject().AddComponent<Button>();
    button->onClick.AddListener([&counter] { ++counter; });
    return button;
  }

  static constexpr Vec2 kLeft{-150, 0};
  static constexpr Vec2 kRight{150, 0};
  Button* left = nullptr;
  Button* right = nullptr;
  int leftClicks = 0;
  int rightClicks = 0;
};

TEST_F(ButtonTest, PressAndReleaseOverTheSameButtonClicksItOnce) {
  Press(kLeft);
  EXPECT_EQ(leftClicks, 0);  // nothing until the release
  // The button reaches 100 by 50 from its centre, so this point is still inside.
  MoveTo(kLeft + Vec2{60, 30});  // wandering inside the button is fine
  Release(kLeft + Vec2{60, 30});
  EXPECT_EQ(leftClicks, 1);
  EXPECT_EQ(rightClicks, 0);

  Release(kLeft);  // a release with no press is nothing
  EXPECT_EQ(leftClicks, 1);
}

TEST_F(ButtonTest, ATapWithinOneFrameClicks) {
  // Both events arrive before a single Step, which must not lose the press because the pointer is
  // already up again.
  engine().input.PointerDown(ScreenOf(kRight));
  engine().input.PointerUp(ScreenOf(kRight));
  PointerEvents events;
  events.Step(scene(), engine().input);
  EXPECT_EQ(rightClicks, 1);
}

TEST_F(ButtonTest, ReleasingElsewhereClicksNothing) {
  Press(kLeft);
  MoveTo(kRight);
  Release(kRight);  // over the other button
  Press(kLeft);
  Release({0, 400});  // over the background
  EXPECT_EQ(leftClicks, 0);
  EXPECT_EQ(rightClicks, 0);
}

TEST_F(ButtonTest, AClickOnAChildReachesTheButton) {
  // The icon covers the button's centre and is what the pointer hits; having no Button of its own,
  // it leaves the click to its parent.
  Picture("Icon", {0, 0}, {50, 50}, &left->gameObject());
  Tap(kLeft);
  EXPECT_EQ(leftClicks, 1);
}

TEST_F(ButtonTest, NoClickWhileNotInteractable) {
  left->interactable = false;
  Tap(kLeft);
  EXPECT_EQ(leftClicks, 0);

  left->interactable = true;
  Press(kLeft);
  left->interactable = false;  // turned off between press and release
  Release(kLeft);
  EXPECT_EQ(leftClicks, 0);

  left->interactable = true;
  left->SetEnabled(false);
  Tap(kLeft);
  EXPECT_EQ(leftClicks, 0);
}

TEST_F(ButtonTest, AGroupAboveCanTurnClicksOff) {
  GameObject& panel = Widget("Panel", {0, 0}, {720, 400});
  left->gameObject().SetParent(panel);
  auto& group = *panel.AddComponent<CanvasGroup>();

  group.interactable = false;
  Tap(kLeft);
  EXPECT_EQ(leftClicks, 0);

  group.interactable = true;
  group.blocksRaycasts = false;
  Tap(kLeft);
  EXPECT_EQ(leftClicks, 0);

  // The pointer passes through to a button drawn below the panel.
  Image& under = Picture("Under", kLeft, {200, 100});
  int underClicks = 0;
  under.gameObject().AddComponent<Button>()->onClick.AddListener([&] { ++underClicks; });
  // Made last, it would otherwise draw above the panel and take the tap whatever the group says.
  under.gameObject().SetSiblingIndex(1);  // above the background, below the panel
  Tap(kLeft);
  EXPECT_EQ(underClicks, 1);
  EXPECT_EQ(leftClicks, 0);
}

TEST_F(ButtonTest, SceneClicksSurviveRemovingTheListeners) {
  int bound = 0;
  left->clicks.emplace_back("Counter.Add()", [&](GameObject*) { ++bound; });
  // Clears the code listeners only; the entries in `clicks` are a separate list and still run.
  left->onClick.RemoveAllListeners();
  Tap(kLeft);
  EXPECT_EQ(bound, 1);
  EXPECT_EQ(leftClicks, 0);
}

TEST_F(ButtonTest, DraggingAScrollViewCancelsTheClickOfAButtonInIt) {
  GameObject& view = Widget("View", {0, -300}, {400, 200});
  view.AddComponent<Image>();
  auto& scroll = *view.AddComponent<ScrollRect>();
  GameObject& content = Widget("Content", {-200, 0}, {1200, 200}, &view);
  // With the pivot on its left edge, the content starts flush with the view's left side, and its
  // 1200 units leave 800 to scroll.
  content.GetComponent<RectTransform>()->pivot = {0, 0.5f};
  scroll.content = content.GetComponent<RectTransform>();
  int cardClicks = 0;
  Image& card = Picture("Card", {100, 0}, {150, 150}, &content);
  card.gameObject().AddComponent<Button>()->onClick.AddListener([&] { ++cardClicks; });
  // Taken before the drag, because the card moves with the content.
  const Vec2 cardAt = card.gameObject().worldPosition();

  Tap(cardAt);
  EXPECT_EQ(cardClicks, 1);  // a plain tap still clicks

  Press(cardAt);
  MoveTo(cardAt + Vec2{-40, 0});
  Release(card.gameObject().worldPosition());  // over the card, which moved along
  EXPECT_EQ(cardClicks, 1);
  // Shows that the view really scrolled, so the missing click comes from the drag and not from a
  // gesture that missed the card.
  EXPECT_GT(scroll.normalizedPosition(), 0);
}

}  // namespace
}  // namespace qv::test
