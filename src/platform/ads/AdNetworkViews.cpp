/*
 * Makes the banner, interstitial and video of the simulated ad network once, then switches whole
 * objects on and off instead of making them again. Build creates the objects and notes pins,
 * Layout sizes and places them for the current screen, and Show copies the network's state onto
 * them. OnFrame compares that state with the one last shown and calls Show when they differ.
 * Presses go the other way: a button calls the network, and the views follow when a later OnFrame
 * reads the new state.
 */
#include "platform/ads/AdNetworkViews.h"

#include <cmath>
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/render/CanvasMapping.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace qv {
namespace {

// A phone banner's shape (320 x 50), as wide as the canvas.
constexpr float kBannerHeight = CanvasMapping::kDesignSize.x * 50 / 320;
constexpr float kEdgeMargin = 20;
constexpr Vec2 kButtonSize{150, 64};
constexpr Vec2 kBadgeSize{72, 40};

constexpr Color kInk{0.12f, 0.13f, 0.16f, 1};
constexpr Color kBadge{1, 0.76f, 0.1f, 1};
constexpr Color kBannerPaper{0.96f, 0.97f, 0.98f, 1};
constexpr Color kCloseMark{0.54f, 0.56f, 0.6f, 1};
constexpr Color kInterstitialCover{0.08f, 0.09f, 0.11f, 1};
constexpr Color kInterstitialCard{0.18f, 0.49f, 0.72f, 1};
constexpr Color kVideoCover{0, 0, 0, 1};
constexpr Color kVideoPicture{0.85f, 0.34f, 0.17f, 1};
constexpr Color kButtonFace{1, 1, 1, 0.92f};

// The RectTransform added here is needed later: Words takes its size by default, and Layout reads
// it to place a pinned object.
GameObject& Box(Scene& scene, const char* name, GameObject& parent, Vec2 position, Vec2 size, Color color) {
  GameObject& object = scene.CreateObject(name, &parent);
  object.SetLocalPosition(position);
  object.AddComponent<RectTransform>()->size = size;
  object.AddComponent<Image>()->color = color;
  return object;
}

// Words in a rectangle of their own under the parent; by default the parent's.
Text& Words(Scene& scene, GameObject& parent, std::string text, int fontSize, Color color, Vec2 position = {},
            std::optional<Vec2> size = {}) {
  GameObject& object = scene.CreateObject("Text", &parent);
  object.SetLocalPosition(position);
  // Without a size of its own the text needs a parent that already has a RectTransform.
  object.AddComponent<RectTransform>()->size = size ? *size : parent.GetComponent<RectTransform>()->size;
  Text& words = *object.AddComponent<Text>();
  words.text = std::move(text);
  words.fontSize = fontSize;
  words.color = color;
  return words;
}

void Bold(Text& words) { words.style = Text::Style::Bold; }

// The yellow mark every ad carries.
GameObject& Badge(Scene& scene, GameObject& parent, Vec2 position, Vec2 size, int fontSize) {
  GameObject& badge = Box(scene, "Badge", parent, position, size, kBadge);
  Bold(Words(scene, badge, "Ad", fontSize, kInk));
  return badge;
}

// The listener holds a reference to the network, so the network must outlive the button. The
// object is returned so that a label can be put on it in the same expression.
GameObject& PressedBy(GameObject& object, AdNetwork& network, void (AdNetwork::*action)()) {
  object.AddComponent<Button>()->onClick.AddListener([&network, action] { (network.*action)(); });
  return object;
}

}  // namespace

AdNetworkViews& AdNetworkViews::AddTo(Scene& scene) {
  GameObject& root = scene.CreateObject(kObjectName);
  root.MarkSurvivesSceneChanges();
  return *root.AddComponent<AdNetworkViews>();
}

// The order matters: Layout places what Build made, and Show uses the objects without a null
// check. Calling Show here also switches off whatever the network is not showing at the start.
void AdNetworkViews::OnCreate() {
  Build();
  Layout();
  Show(engine().ads.showing());
}

void AdNetworkViews::Build() {
  Scene& scene = this->scene();
  AdNetwork& network = engine().ads;
  constexpr float kWidth = CanvasMapping::kDesignSize.x;

  // The banner's strip: pivot at its bottom edge, which Layout puts at the screen's.
  GameObject& banner = Box(scene, "Banner", gameObject(), {}, {kWidth, kBannerHeight}, kBannerPaper);
  banner.GetComponent<RectTransform>()->pivot = {0.5f, 0};
  // Positions count from the banner's pivot, so half its height is the middle of the strip. The
  // badge is 56 wide with its centre 44 from the left edge, which leaves a gap of 16.
  Badge(scene, banner, {-kWidth / 2 + 44, kBannerHeight / 2}, {56, 32}, 22);
  Words(scene, banner, "Sample banner ad", 30, kInk, {0, kBannerHeight / 2}, Vec2{520, kBannerHeight});
  GameObject& mark = Box(scene, "Close", banner, {kWidth / 2 - 26, kBannerHeight - 26}, {40, 40}, kCloseMark);
  Bold(Words(scene, PressedBy(mark, network, &AdNetwork::CloseBanner), "\u00d7", 30, Color::White()));
  banner_ = &banner;

  GameObject& interstitial = Cover("Interstitial", kInterstitialCover);
  CornerButton(interstitial, "Close", &AdNetwork::CloseInterstitial);
  GameObject& card = Box(scene, "Card", interstitial, {}, {600, 760}, kInterstitialCard);
  Bold(Words(scene, card, "Sample Ad", 64, Color::White(), {0, 180}, Vec2{560, 100}));
  Words(scene, card, "An interstitial of the simulated network", 28, Color::White(), {0, 20}, Vec2{560, 60});
  interstitial_ = &interstitial;

  // Skip and Close take the same corner: the one before the reward, the other after.
  GameObject& video = Cover("Video", kVideoCover);
  skip_ = &CornerButton(video, "Skip", &AdNetwork::CloseVideo);
  close_ = &CornerButton(video, "Close", &AdNetwork::CloseVideo);
  GameObject& picture = Box(scene, "Picture", video, {0, 40}, {kWidth, 405}, kVideoPicture);
  Bold(Words(scene, picture, "Sample video", 56, Color::White()));
  GameObject& countdown = scene.CreateObject("Countdown", &video);
  // Set by hand because the countdown has no Image behind it; Words and Layout both read this
  // size.
  countdown.AddComponent<RectTransform>()->size = {400, kButtonSize.y};
  countdown_ = &Words(scene, Pinned(countdown, {0, 1}), "", 36, Color::White());
  video_ = &video;
}

// A full-screen picture that takes every press under it, the ad's mark in its
// top-left corner.
GameObject& AdNetworkViews::Cover(const char* name, Color color) {
  GameObject& cover = Box(scene(), name, gameObject(), {}, CanvasMapping::kDesignSize, color);
  Pinned(Badge(scene(), cover, {}, kBadgeSize, 26), {-1, 1});
  return cover;
}

// The name is both the object's name and the label on its face, so a new label also changes the
// path by which a script finds the button.
GameObject& AdNetworkViews::CornerButton(GameObject& cover, const char* name, void (AdNetwork::*action)()) {
  GameObject& button = Pinned(Box(scene(), name, cover, {}, kButtonSize, kButtonFace), {1, 1});
  Bold(Words(scene(), PressedBy(button, engine().ads, action), name, 32, kInk));
  return button;
}

// Only notes the place; the object moves at the next Layout.
GameObject& AdNetworkViews::Pinned(GameObject& object, Vec2 at) {
  pins_.push_back({&object, at});
  return object;
}

void AdNetworkViews::Layout() {
  const CanvasMapping mapping = engine().renderer().mapping();
  const Vec2 screen = mapping.screenInDesign();
  const Vec2 canvas = mapping.canvasSize();
  for (GameObject* cover : {interstitial_.get(), video_.get()}) {
    // Covers fill the whole screen, while the pinned objects below are placed by the canvas.
    if (cover) cover->GetComponent<RectTransform>()->size = screen;
  }
  if (GameObject* banner = banner_.get()) banner->SetLocalPosition({0, -screen.y / 2});
  for (const Pin& pin : pins_) {
    GameObject* object = pin.object.get();
    if (!object) continue;
    // Half the object's size and the margin come off half the canvas, so the object's edge, not
    // its middle, keeps the margin. On a 720 x 1280 canvas a 150 x 64 button has room (360 - 75 -
    // 20, 640 - 32 - 20) = (265, 588); at {1, 1} it sits there, and at {-1, 1} its x would be
    // -265.
    const Vec2 room = canvas * 0.5f - object->GetComponent<RectTransform>()->size * 0.5f - Vec2{kEdgeMargin, kEdgeMargin};
    object->SetLocalPosition(pin.at * room);
  }
}

void AdNetworkViews::OnFrame() {
  const AdNetwork::Showing showing = engine().ads.showing();
  if (showing != shown_) Show(showing);
  if (showing.banner || showing.CoversScreen()) KeepOnTop();
}

void AdNetworkViews::Show(const AdNetwork::Showing& showing) {
  shown_ = showing;
  banner_->SetActive(showing.banner);
  interstitial_->SetActive(showing.interstitial);
  video_->SetActive(showing.video);
  if (showing.video) ShowCountdown(showing.videoSecondsLeft);
}

// The text changes once a second, not every step, so a still frame is not
// drawn again for nothing.
void AdNetworkViews::ShowCountdown(float secondsLeft) {
  // Rounding up keeps the reward unannounced until the time is really over: 4.2 reads 5, 0.3 reads
  // 1, and only 0 gives "Reward earned".
  const int whole = static_cast<int>(std::ceil(secondsLeft));
  if (whole == countdownShown_) return;
  countdownShown_ = whole;
  countdown_->text = whole > 0 ? "Reward in " + std::to_string(whole) : "Reward earned";
  skip_->SetActive(whole > 0);
  close_->SetActive(whole == 0);
}

// Roots made after the views (an overlay a scene adds) would be drawn over them.
void AdNetworkViews::KeepOnTop() {
  GameObject* top = gameObject().parent();
  // The place is checked first, so the order of the roots is touched only when another one has
  // come after this.
  if (top && top->children().back().get() != &gameObject()) gameObject().SetAsLastSibling();
}

}  // namespace qv
