#include "platform/ads/AdNetwork.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/log/Log.h"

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

using Event = std::function<void()> AdNetworkEvents::*;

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
  float videoSeconds = 15;
  AdNetworkEvents events;
  std::optional<AdConfiguration> configuration;
  bool childDirected = false;
  Showing showing;
  bool videoPaid = false;  // the showing video has reported its reward
  double now = 0;          // the game time of the last Update
  std::vector<Report> reports;

  void Schedule(Event event, double delay = 0) {
    reports.push_back({now + delay, [event](AdNetworkEvents& to) {
                         if (to.*event) (to.*event)();
                       }});
  }
  // Whether banners and interstitials are there to show.
  bool Fills() const { return behaviour != AdBehaviour::NoFill && behaviour != AdBehaviour::Fail; }
};

AdNetwork::AdNetwork(Log& log, AdBehaviour behaviour) : state_(std::make_unique<State>()) {
  state_->log = &log;
  state_->behaviour = behaviour;
}

AdNetwork::~AdNetwork() = default;

AdBehaviour AdNetwork::behaviour() const { return state_->behaviour; }
void AdNetwork::SetVideoSeconds(float seconds) { state_->videoSeconds = std::max(seconds, 0.0f); }
void AdNetwork::SetEvents(AdNetworkEvents events) { state_->events = std::move(events); }

void AdNetwork::Initialize(int zone) {
  State& s = *state_;
  s.log->Info("AdNetwork.Initialize zone " + std::to_string(zone) + ", simulated: " + AdBehaviourName(s.behaviour));
  const bool ok = s.behaviour != AdBehaviour::Fail;
  s.reports.push_back({s.now, [ok](AdNetworkEvents& to) {
                         if (to.initFinished) to.initFinished(ok, ok ? "" : "the simulated network is set to fail");
                       }});
}

void AdNetwork::Configure(const AdConfiguration& configuration) { state_->configuration = configuration; }

void AdNetwork::SetChildDirected(bool childDirected) {
  state_->childDirected = childDirected;
  state_->log->Info(std::string("AdNetwork.SetChildDirected ") + (childDirected ? "true" : "false"));
}

void AdNetwork::ShowBanner(std::string_view placementId) {
  State& s = *state_;
  if (!s.Fills() || s.showing.banner) return;
  s.log->Info("AdNetwork.ShowBanner " + std::string(placementId));
  s.showing.banner = true;
  s.Schedule(&AdNetworkEvents::bannerShown);
}

void AdNetwork::HideBanner() { state_->showing.banner = false; }

void AdNetwork::CloseBanner() {
  State& s = *state_;
  if (!s.showing.banner) return;
  s.showing.banner = false;
  s.Schedule(&AdNetworkEvents::bannerRemoved);
}

void AdNetwork::ShowInterstitial(std::string_view placementId) {
  State& s = *state_;
  if (!s.Fills() || s.showing.interstitial) return;
  s.log->Info("AdNetwork.ShowInterstitial " + std::string(placementId));
  s.Schedule(&AdNetworkEvents::interstitialShown);
  if (s.behaviour == AdBehaviour::Instant) {
    s.Schedule(&AdNetworkEvents::interstitialClosed);
    return;
  }
  s.showing.interstitial = true;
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
      s.showing.videoSecondsLeft = s.videoSeconds;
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
  if (!s.videoPaid) s.Schedule(&AdNetworkEvents::rewardAbandoned, 1.0 / 60.0);
}

void AdNetwork::Update(double now) {
  State& s = *state_;
  const double step = now - s.now;
  s.now = now;
  if (s.showing.video && !s.videoPaid) {
    s.showing.videoSecondsLeft = std::max(0.0f, s.showing.videoSecondsLeft - static_cast<float>(step));
    if (s.showing.videoSecondsLeft <= 0) {
      s.videoPaid = true;
      s.Schedule(&AdNetworkEvents::rewardGiven);
    }
  }
  if (s.reports.empty()) return;
  // What a report causes is reported at a later step, never inside this one.
  std::vector<State::Report> due;
  auto late = std::stable_partition(s.reports.begin(), s.reports.end(),
                                    [now](const State::Report& r) { return r.due <= now + 1e-9; });
  due.assign(std::make_move_iterator(s.reports.begin()), std::make_move_iterator(late));
  s.reports.erase(s.reports.begin(), late);
  for (State::Report& report : due) report.deliver(s.events);
}

AdNetwork::Showing AdNetwork::showing() const { return state_->showing; }
bool AdNetwork::reportsPending() const { return !state_->reports.empty(); }
bool AdNetwork::childDirected() const { return state_->childDirected; }
const std::optional<AdConfiguration>& AdNetwork::configuration() const { return state_->configuration; }

}  // namespace qv
