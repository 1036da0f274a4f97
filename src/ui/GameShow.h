#pragma once

#include <functional>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/ui/PointerGate.h"
#include "skins/SkinType.h"

// The base of every panel: one lifecycle and one data-driven way of appearing
// and disappearing. A panel carries three lists of animated items set in the
// scene (moves, alpha fades, scales); Start is an item's shown value, End its
// hidden one. Open refreshes the panel, shows it and plays the entrance; Close
// plays the exit and hides it at the end. Both take a completion action and an
// extra delay. With reduced motion on, the scale items do not animate: an
// entrance sets their shown scale at once, an exit their hidden one as the
// panel hides; moves, fades and the timing of the actions stay the same.
//
// The two flags give four states: Hidden (neither), Entering (both), Shown
// (UIState only) and Exiting (Tweener only). An entrance is refused only while
// entering, an exit only while exiting; neither cancels the tweens of an
// earlier animation. Only the latest animation's end settles the flags and
// hides: an earlier one that ends later (a panel reopened during its exit, or
// closed during its entrance) just runs its own action.
//
// A panel takes the pointer while it is shown and while it enters (a player
// who knows where a button is need not wait for the slide), and none from the
// start of its exit: its buttons, toggles and stars ignore presses and
// releases while it leaves, so a second tap on a closing panel costs nothing.
class GameShow : public qv::Component, public qv::PointerGate {
 public:
  using Action = std::function<void()>;

  struct ShowMoveObject {
    qv::Ref<qv::GameObject> m_Object;
    qv::Vec2 m_StartValue;  // local position when shown
    qv::Vec2 m_EndValue;    // local position when hidden
    float m_Time = 0;
    float m_Delay = 0;
  };
  // Only the alpha of the two colours is used.
  struct ShowAphlaObject {
    qv::Ref<qv::GameObject> m_Object;
    qv::Color m_StartColor;
    qv::Color m_EndColor;
    float m_Time = 0;
    float m_Delay = 0;
  };
  struct ShowScaleObject {
    qv::Ref<qv::GameObject> m_Object;
    qv::Vec2 m_StartScale;
    qv::Vec2 m_EndScale;
    float m_Time = 0;
    float m_Delay = 0;
  };

  // Read by everyone, written only by GameShow. Tweener: an entrance or exit
  // is running. UIState: the panel counts as open, from the start of an
  // entrance to the start of an exit.
  bool Tweener = false;
  bool UIState = false;
  float m_Dealy = 0;  // extra delay of every item of the next animation
  std::vector<ShowMoveObject> m_ShowList;
  std::vector<ShowAphlaObject> m_ShowAphlaList;
  std::vector<ShowScaleObject> m_ShowScaleList;

  // Snaps the items to their hidden values and hides the panel.
  virtual void Init();
  // Puts every item at its shown value at once. Group alphas are left alone.
  virtual void In();
  // Puts every item at its hidden value at once.
  virtual void Out();
  virtual void FadeIn(Action callBack);
  virtual void FadeOut(Action callBack);
  virtual void Show();
  virtual void Hide();
  virtual void Open(Action callBack, float delay);
  virtual void Close(Action callBack, float delay);
  // Copies game data into the widgets; runs at the start of every Open.
  virtual void Refresh() {}
  // After a skin was bought: an open panel refreshes.
  virtual void UnlockSkin(SkinType type);
  // Shut while the panel is exiting.
  bool PointerOpen() const override { return !(Tweener && !UIState); }

  // Drops the items whose object is missing.
  void ClearConfig();

 protected:
  // Records where the panel sits; every animation brings it back there.
  void OnCreate() override;

  qv::Vec2 m_Position;
  qv::Ease m_inEase = qv::Ease::OutQuad;   // entrance moves and fades
  qv::Ease m_outEase = qv::Ease::InQuad;   // exit moves and fades

 private:
  enum class Direction { Entrance, Exit };

  // Starts every item's tween towards the direction's values and the
  // completion timer that ends when the last of them has, then runs `done`.
  void Animate(Direction direction, Action done);
  // The end of an animation: its action runs, then, if no newer animation
  // has begun meanwhile (from that action too), the flags settle and an exit
  // hides the panel.
  void Finish(Direction direction, unsigned generation, Action done);

  unsigned m_Generation = 0;  // counts the animations started
};
