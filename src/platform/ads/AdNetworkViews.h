#pragma once

#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerSink.h"

namespace qv {

class GameObject;
class Scene;
class Text;

// Draws what the simulated ad network shows (AdNetwork::showing()) over the
// whole scene, as a phone shows an ad over the game, from the engine's own
// widgets: the banner strip at the bottom of the screen with its close mark,
// the interstitial's cover with its close button, and the rewarded video's
// cover with its countdown, its skip button and, once paid, its close
// button. The buttons are the player's actions on the network. A press on
// any of it is its own (a PointerSink): the covers take every press, the
// banner those on its strip. While nothing shows nothing is drawn, and a
// step costs one comparison.
//
// Objects, for a script's click: AdNetwork/Banner/Close,
// AdNetwork/Interstitial/Close, AdNetwork/Video/Skip, AdNetwork/Video/Close.
class AdNetworkViews : public Component, public PointerSink {
 public:
  static constexpr const char* kObjectName = "AdNetwork";

  // The views on a root object of their own, which stays last among the
  // roots, so drawn above them, while anything shows.
  static AdNetworkViews& AddTo(Scene& scene);

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnScreenResized() override { Layout(); }

 private:
  // An object held a margin in from a corner or edge of the canvas, `at`
  // from -1 to 1 on each axis (0: the middle), wherever the canvas's edges
  // lie on this screen.
  struct Pin {
    Ref<GameObject> object;
    Vec2 at;
  };

  void Build();
  GameObject& Cover(const char* name, Color color);
  GameObject& CornerButton(GameObject& cover, const char* name, void (AdNetwork::*action)());
  GameObject& Pinned(GameObject& object, Vec2 at);
  void Layout();
  void Show(const AdNetwork::Showing& showing);
  void ShowCountdown(float secondsLeft);
  void KeepOnTop();

  Ref<GameObject> banner_, interstitial_, video_, skip_, close_;
  Ref<Text> countdown_;
  std::vector<Pin> pins_;
  AdNetwork::Showing shown_;
  int countdownShown_ = -1;  // the whole seconds the countdown reads, 0 once paid
};

}  // namespace qv
