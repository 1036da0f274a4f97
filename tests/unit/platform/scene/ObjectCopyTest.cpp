/*
 * Checks what a copied object tree takes from its original and what it leaves behind. Copy returns
 * a new object under the given parent, and its components are filled from the fields that the type
 * registry knows. That makes registration decisive: registered fields carry over, members outside
 * the registry do not, and a component of an unregistered type is dropped with an error line. The
 * cases then press, change or destroy one side to show that the two live separately. Button
 * bindings get special attention, since a copied binding must act for the button that was pressed.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "unit/platform/scene/SceneFixture.h"

namespace qv::test {
namespace {

class ObjectCopyTest : public SceneFixture {
 protected:
  // Adds Button to the types of the base fixture. The registered name "onClick" stands for the
  // member clicks, the list of bindings; the member onClick, which holds listeners added in code,
  // is not registered.
  ObjectCopyTest() { types_.Register<Button>("Button").Field("onClick", &Button::clicks); }
};

TEST_F(ObjectCopyTest, CopiesTheTreeWithEverySettingAtTheSameWorldPosition) {
  GameObject& hud = scene_->CreateObject("Hud");
  hud.SetLocalPosition({100, 50});
  GameObject& item = scene_->CreateObject("Target", &hud);
  item.SetLocalPosition({10, 20});
  item.SetLocalScale(1.5f);
  auto* image = item.AddComponent<Image>();
  image->color = Color{0.2f, 0.4f, 0.6f, 1};
  GameObject& icon = scene_->CreateObject("Icon", &item);
  icon.SetActive(false);
  auto* probe = icon.AddComponent<Probe>();
  probe->tag = "icon";
  // Hud lies outside the tree being copied, so there is no copied counterpart and the reference
  // must go on pointing at the same object.
  probe->peer = &hud;
  GameObject& backdrop = scene_->CreateObject("Backdrop");
  backdrop.SetLocalPosition({-200, 0});

  GameObject* copy = scene_->Copy(item, backdrop);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), &backdrop);
  EXPECT_EQ(copy->name(), "Target");
  // The original stands at (100 + 10, 50 + 20) = (110, 70). Under a parent at (-200, 0) the copy
  // needs the local position (310, 70) to stay there, so copying the local values unchanged would
  // not do.
  EXPECT_EQ(copy->worldPosition(), item.worldPosition());
  EXPECT_EQ(copy->localScale(), (Vec2{1.5f, 1.5f}));
  auto* copiedImage = copy->GetComponent<Image>();
  ASSERT_NE(copiedImage, nullptr);
  EXPECT_NE(copiedImage, image);
  EXPECT_NE(copiedImage->GetInstanceID(), image->GetInstanceID());
  EXPECT_EQ(copiedImage->color, image->color);
  GameObject* copiedIcon = copy->FindChild("Icon");
  ASSERT_NE(copiedIcon, nullptr);
  EXPECT_FALSE(copiedIcon->activeSelf());
  auto* copiedProbe = copiedIcon->GetComponent<Probe>();
  ASSERT_NE(copiedProbe, nullptr);
  EXPECT_EQ(copiedProbe->tag, "icon");
  EXPECT_EQ(copiedProbe->peer.get(), &hud) << "references keep pointing where the original's did";

  // The copy lives on its own.
  copiedImage->color = Color::White();
  EXPECT_NE(image->color, Color::White());
  scene_->Destroy(item);
  // Flushing makes the destruction of the original complete, so the check below would notice a
  // copy that still hung on it.
  scene_->FlushDestroys();
  EXPECT_TRUE(copiedImage->gameObject().activeInHierarchy());
}

TEST_F(ObjectCopyTest, EngineCallsRunOnTheCopyOnceItIsWhole) {
  GameObject& item = scene_->CreateObject("Item");
  auto* probe = item.AddComponent<Probe>();
  probe->tag = "original";
  // AddComponent has already run create and enable on the original; those entries have to go, so
  // that what remains comes from the copy.
  Probe::journal.clear();
  GameObject* copy = scene_->Copy(item, scene_->root());
  ASSERT_NE(copy, nullptr);
  // The create entry already shows the tag "original", so the field was filled before OnCreate
  // ran. One entry of each kind also shows that the calls are not made twice.
  EXPECT_EQ(Probe::journal, (std::vector<std::string>{"create original peer=- peerTag=-", "enable original"}));
}

TEST_F(ObjectCopyTest, ACopiedButtonKeepsItsBindingsButNotTheCodesListeners) {
  handlers_.Register("Ui.Tap", [this] { calls_.push_back("tap"); });
  GameObject& original = scene_->CreateObject("Help");
  auto* button = original.AddComponent<Button>();
  std::string error;
  button->clicks.push_back(handlers_.Bind("Ui.Tap()", error));
  int heard = 0;
  button->onClick.AddListener([&] { ++heard; });
  GameObject* copy = scene_->Copy(original, scene_->root());
  ASSERT_NE(copy, nullptr);
  auto* copied = copy->GetComponent<Button>();
  copied->interactable = false;  // the tutorial's copy cannot be pressed
  EXPECT_TRUE(button->interactable);
  // Click runs the bindings even though interactable is false, so the single "tap" tests the
  // copied binding itself. The counter stays at 0 because the listener was not copied.
  copied->Click();
  EXPECT_EQ(calls_, (std::vector<std::string>{"tap"}));
  EXPECT_EQ(heard, 0);
}

TEST_F(ObjectCopyTest, AButtonsOwnHandlerHearsWhicheverButtonWasPressed) {
  handlers_.RegisterOnButton("Item.Pick", [this](GameObject& button, int count) {
    calls_.push_back(button.parent()->name() + " " + std::to_string(count));
  });
  GameObject& first = scene_->CreateObject("First");
  GameObject& second = scene_->CreateObject("Second");
  auto* button = scene_->CreateObject("Buy", &first).AddComponent<Button>();
  std::string error;
  // The handler needs a button, so the text is bound as a widget's; a plain Bind would refuse it.
  button->clicks.push_back(handlers_.Bind("Item.Pick(2)", error, Handlers::Caller::Widget));
  ASSERT_TRUE(button->clicks.back()) << error;
  GameObject* copy = scene_->Copy(button->gameObject(), second);
  ASSERT_NE(copy, nullptr);
  // Both buttons are named Buy, so the handler reports the parent's name to tell them apart. A
  // binding that remembered its first button would report "First 2" twice.
  copy->GetComponent<Button>()->Click();
  button->Click();
  EXPECT_EQ(calls_, (std::vector<std::string>{"Second 2", "First 2"}));
}

TEST_F(ObjectCopyTest, AComponentOfAnUnregisteredTypeIsLeftOutWithAnErrorLine) {
  struct Unlisted : Component {};
  GameObject& original = scene_->CreateObject("Odd");
  original.AddComponent<Unlisted>();
  original.AddComponent<Image>();
  GameObject* copy = scene_->Copy(original, scene_->root());
  // The unknown component does not make the whole copy fail: the object and its Image still come
  // through.
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->GetComponent<Image>(), nullptr);
  EXPECT_EQ(copy->GetComponent<Unlisted>(), nullptr);
  EXPECT_EQ(Errors(), (std::vector<std::string>{"SceneLoader.Copy: Odd: a unregistered component cannot be copied"}));
}

}  // namespace
}  // namespace qv::test
