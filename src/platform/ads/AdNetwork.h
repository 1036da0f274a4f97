#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Log;

// How the simulated advertising network answers (the --ads flag). Only Fill
// shows anything on the screen; the others draw nothing.
//   Fill     ads are there and play: a banner strip at the bottom, an
//            interstitial with a close button, a rewarded video with a
//            countdown and a skip button; watched to the end it reports the
//            reward, closed early it reports the reward abandoned.
//   NoFill   nothing is ever there: no banner, no interstitial, and a video
//            request is never answered (the game's overlay times out).
//   Fail     start-up reports a failure; a video is abandoned at once,
//            without opening; no banner, no interstitial.
//   Instant  every ad plays out at the next step without showing anything:
//            the banner is reported shown, an interstitial opens and closes,
//            a video opens, pays and closes (the default headless).
//   Late     a video opens nothing and reports its reward only after 25 s,
//            past the game's 21 s overlay timeout.
//   Never    a video opens and closes, and its result never comes.
// Late and Never answer banners and interstitials as Instant does, so a run
// that tries a video's outcome is not held up by a cover.
enum class AdBehaviour { Fill, NoFill, Fail, Instant, Late, Never };

// "fill", "nofill", "fail", "instant", "late", "never"; nothing for any other.
std::optional<AdBehaviour> AdBehaviourFromName(std::string_view name);
const char* AdBehaviourName(AdBehaviour behaviour);

// What the game tells the network about the player at start-up.
struct AdConfiguration {
  std::string accountId;
  bool taskCompleted = false;
  int paid = 0;
  std::string promotionChannel;
  std::string gender;
  int age = -1;
  std::vector<std::string> tags;
};

// The network's reports. Every one arrives on the main thread between
// frames (AdNetwork::Update), never inside the call that caused it: a report
// a call causes comes at the next step, in the order the calls made them.
struct AdNetworkEvents {
  std::function<void(bool ok, const std::string& info)> initFinished;
  std::function<void()> interstitialShown, interstitialClicked, interstitialClosed;
  std::function<void()> bannerShown, bannerClicked, bannerRemoved;
  std::function<void()> rewardOpened, rewardClicked, rewardClosed, rewardGiven, rewardAbandoned;
  std::function<void()> exitAdShown, exitAdClicked, exitAdClickedMore, exitAdExit, exitAdCancel;
};

// The advertising network the game reaches through its ad wrapper. On the
// desktop and headless it is simulated and answers as its behaviour says;
// what it shows (showing()) is drawn over the scene by its views, whose
// buttons are the player's actions below.
class AdNetwork {
 public:
  AdNetwork(Log& log, AdBehaviour behaviour);
  ~AdNetwork();
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;

  AdBehaviour behaviour() const;
  // How long a video of Fill plays before it pays (a window: a few seconds).
  // Set before a video starts; a fraction of a step counts as a whole step.
  void SetVideoSeconds(float seconds);

  void SetEvents(AdNetworkEvents events);
  void Initialize(int zone);
  void Configure(const AdConfiguration& configuration);
  void SetChildDirected(bool childDirected);
  void ShowBanner(std::string_view placementId);
  void HideBanner();
  void ShowInterstitial(std::string_view placementId);
  void ShowRewardedVideo(std::string_view customId);

  // The player's actions on what shows: the banner's close mark, the
  // interstitial's close button, the video's skip (before its end: closed,
  // then a step later abandoned) and close (after it: the reward was
  // reported already). Nothing when that ad does not show.
  void CloseBanner();
  void CloseInterstitial();
  void CloseVideo();

  // Called by the frame loop once a step, before the scene's frame calls,
  // with the game time: plays a showing video on and delivers the reports
  // that are due.
  void Update(double now);

  // What shows, for the views, tests and the runner's dump.
  struct Showing {
    bool banner = false;
    bool interstitial = false;
    bool video = false;
    float videoSecondsLeft = 0;  // until the reward; 0 once it is paid

    // An interstitial or a video has the whole screen.
    bool CoversScreen() const { return interstitial || video; }
    bool operator==(const Showing&) const = default;
  };
  Showing showing() const;
  // Reports that are still to be delivered.
  bool reportsPending() const;
  bool childDirected() const;
  const std::optional<AdConfiguration>& configuration() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace qv
