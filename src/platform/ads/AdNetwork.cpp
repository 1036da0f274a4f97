#include "platform/ads/AdNetwork.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/log/Log.h"
#include "platform/time/Clock.h"

namespace qv {
namespace {

constexpr std::array<std::pair<AdBehaviour, const char*>, 6> kBehaviourNames = {{
    {AdBehaviour::Fill, "fill"},
    {AdBehaviour::NoFill, "nofill"},
    {AdBehaviour::Fail, "fail"},
    {AdBehaviour::Instant, "instant"},
    {AdBehaviour::Late, "late"},
    {AdBehaviour::Never, "never"},
}};

// A late video reports its reward after the game's overlay has given up (21 s).
constexpr double kLateRewardSeconds = 25;
// Game times within this of each other are the same step's.
constexpr double kSameStep = 1e-9;

using Event = std::function<void()> AdNetworkEvents::*;

// Delivers one of the reports without arguments, through a copy of its
// handler: the handler may hand the network new events while it runs.
std::function<void(AdNetworkEvents&)> Calling(Event event) {
  return [event](AdNetworkEvents& to) {
    const std::function<void()> handler = to.*event;
    if (handler) handler();
  };
}

}  // namespace

std::optional<AdBehaviour> AdBehaviourFromName(std::string_view name) {
  for (const auto& [behaviour, text] : kBehaviourNames) {
    if (name == text) return behaviour;
  }
  return std::nullopt;
}

const char* AdBehaviourName(AdBehaviour behaviour) {
  for (const auto& [known, text] : kBehaviourNames) {
    if (known == behaviour) return text;
  }
  return "?";
}

struct AdNetwork::State {
  // A report waiting for its time; delivered by the first Update at or after it.
  struct Report {
    double due;
    std::function<void(AdNetworkEvents&)> deliver;
  };

  Log* log = nullptr;
  AdBehaviour behaviour = AdBehaviour::Instant;
  double videoSeconds = 15;  // whole steps
  AdNetworkEvents events;
  std::optional<AdConfiguration> configuration;
  bool childDirected = false;
  bool bannerUp = false;     // reported shown, and neither closed nor hidden since
  Showing showing;
  double videoPaidAt = 0;    // the game time the showing video reports its reward
  bool videoPaid = false;    // the showing video has reported its reward
  double now = 0;            // the game time of the last Update
  std::vector<Report> reports;

  // Reports due at the same step arrive in the order they were made.
  void At(double due, std::function<void(AdNetworkEvents&)> deliver) { reports.push_back({due, std::move(deliver)}); }
  // A report `after` seconds from the last step: by default at the next one.
  void Schedule(Event event, double after = Clock::kStepSeconds) { At(now + after, Calling(event)); }
  // Whether banners and interstitials are there at all, and whether they and
  // videos are on the screen (Fill) rather than played out at once.
  bool Fills() const { return behaviour != AdBehaviour::NoFill && behaviour != AdBehaviour::Fail; }
  bool Shows() const { return behaviour == AdBehaviour::Fill; }
};

AdNetwork::AdNetwork(Log& log, AdBehaviour behaviour) : state_(std::make_unique<State>()) {
  state_->log = &log;
  state_->behaviour = behaviour;
}

AdNetwork::~AdNetwork() = default;

AdBehaviour AdNetwork::behaviour() const { return state_->behaviour; }

void AdNetwork::SetVideoSeconds(float seconds) {
  state_->videoSeconds = std::ceil(std::max(seconds, 0.0f) / Clock::kStepSeconds - kSameStep) * Clock::kStepSeconds;
}

void AdNetwork::SetEvents(AdNetworkEvents events) { state_->events = std::move(events); }

void AdNetwork::Initialize(int zone) {
  State& s = *state_;
  s.log->Info("AdNetwork.Initialize zone " + std::to_string(zone) + ", simulated: " + AdBehaviourName(s.behaviour));
  const bool ok = s.behaviour != AdBehaviour::Fail;
  s.At(s.now + Clock::kStepSeconds, [ok](AdNetworkEvents& to) {
    const auto handler = to.initFinished;  // a copy, as Calling's
    if (handler) handler(ok, ok ? "" : "the simulated network is set to fail");
  });
}

void AdNetwork::Configure(const AdConfiguration& configuration) { state_->configuration = configuration; }

void AdNetwork::SetChildDirected(bool childDirected) {
  state_->childDirected = childDirected;
  state_->log->Info(std::string("AdNetwork.SetChildDirected ") + (childDirected ? "true" : "false"));
}

void AdNetwork::ShowBanner(std::string_view placementId) {
  State& s = *state_;
  if (!s.Fills() || s.bannerUp) return;
  s.log->Info("AdNetwork.ShowBanner " + std::string(placementId));
  s.bannerUp = true;
  s.showing.banner = s.Shows();
  s.Schedule(&AdNetworkEvents::bannerShown);
}

// The game's own wish, as the ads switch turned off: the banner goes without
// a report (a removal report would let the game show it again).
void AdNetwork::HideBanner() {
  State& s = *state_;
  if (!s.bannerUp) return;
  s.log->Info("AdNetwork.HideBanner");
  s.bannerUp = false;
  s.showing.banner = false;
}

void AdNetwork::CloseBanner() {
  State& s = *state_;
  if (!s.showing.banner) return;
  s.bannerUp = false;
  s.showing.banner = false;
  s.Schedule(&AdNetworkEvents::bannerRemoved);
}

void AdNetwork::ShowInterstitial(std::string_view placementId) {
  State& s = *state_;
  if (!s.Fills() || s.showing.interstitial) return;
  s.log->Info("AdNetwork.ShowInterstitial " + std::string(placementId));
  s.Schedule(&AdNetworkEvents::interstitialShown);
  if (s.Shows()) {
    s.showing.interstitial = true;
  } else {
    s.Schedule(&AdNetworkEvents::interstitialClosed);
  }
}

void AdNetwork::CloseInterstitial() {
  State& s = *state_;
  if (!s.showing.interstitial) return;
  s.showing.interstitial = false;
  s.Schedule(&AdNetworkEvents::interstitialClosed);
}

void AdNetwork::ShowRewardedVideo(std::string_view customId) {
  State& s = *state_;
  if (s.showing.video) {
    s.log->Info("AdNetwork.ShowRewardedVideo: a video is showing already");
    return;
  }
  s.log->Info("AdNetwork.ShowRewardedVideo " + std::string(customId));
  switch (s.behaviour) {
    case AdBehaviour::Fill:
      s.showing.video = true;
      s.showing.videoSecondsLeft = static_cast<float>(s.videoSeconds);
      s.videoPaidAt = s.now + s.videoSeconds;
      s.videoPaid = false;
      s.Schedule(&AdNetworkEvents::rewardOpened);
      break;
    case AdBehaviour::Instant:
      s.Schedule(&AdNetworkEvents::rewardOpened);
      s.Schedule(&AdNetworkEvents::rewardGiven);
      s.Schedule(&AdNetworkEvents::rewardClosed);
      break;
    case AdBehaviour::Fail:
      s.Schedule(&AdNetworkEvents::rewardAbandoned);
      break;
    case AdBehaviour::Late:
      s.Schedule(&AdNetworkEvents::rewardGiven, kLateRewardSeconds);
      break;
    case AdBehaviour::Never:
      s.Schedule(&AdNetworkEvents::rewardOpened);
      s.Schedule(&AdNetworkEvents::rewardClosed);
      break;
    case AdBehaviour::NoFill:
      break;
  }
}

void AdNetwork::CloseVideo() {
  State& s = *state_;
  if (!s.showing.video) return;
  s.showing.video = false;
  s.showing.videoSecondsLeft = 0;
  s.Schedule(&AdNetworkEvents::rewardClosed);
  // Skipped before its end: the network says so a step after the close.
  if (!s.videoPaid) s.Schedule(&AdNetworkEvents::rewardAbandoned, 2 * Clock::kStepSeconds);
}

void AdNetwork::Update(double now) {
  State& s = *state_;
  s.now = now;
  if (s.showing.video && !s.videoPaid) {
    s.showing.videoSecondsLeft = static_cast<float>(std::max(0.0, s.videoPaidAt - now));
    if (now >= s.videoPaidAt - kSameStep) {
      s.videoPaid = true;
      s.showing.videoSecondsLeft = 0;
      // Reported with this step's other reports, ahead of a close it allows.
      s.At(now, Calling(&AdNetworkEvents::rewardGiven));
    }
  }
  if (s.reports.empty()) return;
  // What a report causes is reported at a later step, never inside this one.
  auto late = std::stable_partition(s.reports.begin(), s.reports.end(),
                                    [now](const State::Report& r) { return r.due <= now + kSameStep; });
  std::vector<State::Report> due(std::make_move_iterator(s.reports.begin()), std::make_move_iterator(late));
  s.reports.erase(s.reports.begin(), late);
  for (State::Report& report : due) report.deliver(s.events);
}

AdNetwork::Showing AdNetwork::showing() const { return state_->showing; }
bool AdNetwork::reportsPending() const { return !state_->reports.empty(); }
bool AdNetwork::childDirected() const { return state_->childDirected; }
const std::optional<AdConfiguration>& AdNetwork::configuration() const { return state_->configuration; }

}  // namespace qv
