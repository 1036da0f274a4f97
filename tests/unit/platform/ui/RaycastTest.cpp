#include "platform/ui/Raycast.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "unit/platform/ui/UiFixture.h"

namespace qv::test {
namespace {

class RaycastTest : public UiFixture {
 protected:
  GameObject* HitAt(Vec2 design) { return RaycastTopmost(scene().root(), design); }
};

TEST_F(RaycastTest, TheLastDrawnWidgetUnderThePointWins) {
  Image& back = Picture("Back", {0, 0}, {400, 400});
  Image& front = Picture("Front", {100, 0}, {200, 200});
  Image& child = Picture("Child", {0, 150}, {100, 100}, &back.gameObject());

  EXPECT_EQ(HitAt({150, 0}), &front.gameObject());   // front covers back
  EXPECT_EQ(HitAt({-150, 0}), &back.gameObject());   // only back there
  EXPECT_EQ(HitAt({0, 150}), &child.gameObject());   // a child draws over its parent
  EXPECT_EQ(HitAt({300, 0}), nullptr);               // outside everything

  front.gameObject().SetAsFirstSibling();  // now drawn under back
  EXPECT_EQ(HitAt({150, 0}), &back.gameObject());
}

TEST_F(RaycastTest, SkipsWhatDoesNotCatchThePointer) {
  Image& back = Picture("Back", {0, 0}, {400, 400});
  Image& front = Picture("Front", {0, 0}, {200, 200});
  const Vec2 centre{0, 0};

  front.raycastTarget = false;
  EXPECT_EQ(HitAt(centre), &back.gameObject());
  front.raycastTarget = true;

  front.SetEnabled(false);
  EXPECT_EQ(HitAt(centre), &back.gameObject());
  front.SetEnabled(true);

  front.gameObject().SetActive(false);
  EXPECT_EQ(HitAt(centre), &back.gameObject());
  front.gameObject().SetActive(true);

  GameObject& label = Widget("Label", {0, 0}, {100, 100});
  Text& text = *label.AddComponent<Text>();
  EXPECT_EQ(HitAt(centre), &front.gameObject());  // texts let the pointer through by default
  text.raycastTarget = true;
  EXPECT_EQ(HitAt(centre), &label);

  GameObject& bare = Widget("Bare", {0, 0}, {100, 100});  // no graphic at all
  EXPECT_NE(HitAt(centre), &bare);
}

TEST_F(RaycastTest, AGroupThatDoesNotBlockRaycastsHidesItsWholeSubtree) {
  Image& back = Picture("Back", {0, 0}, {400, 400});
  GameObject& panel = Widget("Panel", {0, 0}, {300, 300});
  Image& inside = Picture("Inside", {0, 0}, {100, 100}, &panel);
  auto& group = *panel.AddComponent<CanvasGroup>();

  EXPECT_EQ(HitAt({0, 0}), &inside.gameObject());
  group.blocksRaycasts = false;
  EXPECT_EQ(HitAt({0, 0}), &back.gameObject());
  group.interactable = false;
  group.blocksRaycasts = true;  // not interactable still catches the pointer
  EXPECT_EQ(HitAt({0, 0}), &inside.gameObject());
  group.blocksRaycasts = false;
  group.SetEnabled(false);  // a disabled group has no say
  EXPECT_EQ(HitAt({0, 0}), &inside.gameObject());
}

TEST_F(RaycastTest, HitsFollowTheObjectsTransform) {
  GameObject& holder = Widget("Holder", {100, 100}, {10, 10});
  holder.SetLocalScale(2);
  holder.SetLocalRotation(90);
  // A 100 x 20 bar with its pivot at its left end: scaled twice and turned a
  // quarter anticlockwise it runs from (100, 100) up to (100, 300).
  Image& bar = Picture("Bar", {0, 0}, {100, 20}, &holder);
  bar.gameObject().GetComponent<RectTransform>()->pivot = {0, 0.5f};

  EXPECT_EQ(HitAt({100, 280}), &bar.gameObject());
  EXPECT_EQ(HitAt({100, 110}), &bar.gameObject());
  EXPECT_EQ(HitAt({180, 100}), nullptr);  // where the bar would lie unturned
  EXPECT_EQ(HitAt({100, 320}), nullptr);
}

TEST_F(RaycastTest, AnObjectScaledToNothingCatchesThePointerNowhere) {
  Image& back = Picture("Back", {0, 0}, {400, 400});
  GameObject& group = Widget("Group", {-150, -150}, {10, 10});
  Image& folded = Picture("Folded", {0, 0}, {100, 100}, &group);
  struct Row {
    const char* name;
    GameObject* scaled;
    Vec2 scale;
  };
  const Row table[] = {
      {"itself", &folded.gameObject(), {0, 0}},
      {"its width only", &folded.gameObject(), {0, 1}},
      {"its height only", &folded.gameObject(), {1, 0}},
      {"its parent", &group, {0, 0}},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.name);
    row.scaled->SetLocalScale(row.scale);
    // Where it sits, where its pivot maps from, and far from both.
    for (const Vec2 at : {Vec2{-150, -150}, Vec2{0, 0}, Vec2{150, 150}}) EXPECT_EQ(HitAt(at), &back.gameObject());
    row.scaled->SetLocalScale(1);
    EXPECT_EQ(HitAt({-150, -150}), &folded.gameObject()) << "unfolded, it catches the pointer again";
  }
}

}  // namespace
}  // namespace qv::test
