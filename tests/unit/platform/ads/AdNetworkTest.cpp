// The simulated ad network: which reports each behaviour gives, in what
// order and at which step, and what it puts on the screen.
#include "platform/ads/AdNetwork.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/time/Clock.h"

namespace qv {

// GoogleTest finds this by argument-dependent lookup when a comparison of two Showings fails, so
// it has to stand in AdNetwork's namespace and not in the unnamed one below.
void PrintTo(const AdNetwork::Showing& showing, std::ostream* out) {
  *out << "{banner " << showing.banner << ", interstitial " << showing.interstitial << ", video " << showing.video
       << ", " << showing.videoSecondsLeft << " s left}";
}

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Every report the network gives, as "step name", the step read from a
// counter the driver keeps.
struct Reports {
  explicit Reports(const int& steps) : step(steps) {}

  std::vector<std::string> lines;
  // A reference, so each line is labelled with the step at the moment of the report and not the
  // one at which the handlers were made.
  const int& step;

  // The handlers hold a pointer to this object, which must stay where it is while they can be
  // called. They share one list, so it also shows the order of reports within a step.
  AdNetworkEvents Events() {
    AdNetworkEvents events;
    auto note = [this](const char* name) {
      return [this, name] { lines.push_back(std::to_string(step) + " " + name); };
    };
    events.initFinished = [this](bool ok, const std::string&) {
      lines.push_back(std::to_string(step) + (ok ? " initFinished ok" : " initFinished failed"));
    };
    events.interstitialShown = note("interstitialShown");
    events.interstitialClicked = note("interstitialClicked");
    events.interstitialClosed = note("interstitialClosed");
    events.bannerShown = note("bannerShown");
    events.bannerClicked = note("bannerClicked");
    events.bannerRemoved = note("bannerRemoved");
    events.rewardOpened = note("rewardOpened");
    events.rewardClicked = note("rewardClicked");
    events.rewardClosed = note("rewardClosed");
    events.rewardGiven = note("rewardGiven");
    events.rewardAbandoned = note("rewardAbandoned");
    return events;
  }
};

using Action = std::function<void(AdNetwork&)>;

// A network of one behaviour driven as the frame loop drives it: step k
// updates it at k steps of game time, then runs the game's calls of step k
// (step 0: before the first update).
class Network {
 public:
  explicit Network(AdBehaviour behaviour, float videoSeconds = 1) : network(log, behaviour) {
    log.SetEcho(false);
    network.SetVideoSeconds(videoSeconds);
    network.SetEvents(reports.Events());
  }

  // Carries on from where the last call stopped and leaves step at last + 1, so a second RunTo
  // with the same calls repeats none of them: after RunTo(0, calls), RunTo(20, calls) begins with
  // the update of step 1.
  void RunTo(int last, const std::multimap<int, Action>& calls = {}) {
    for (; step <= last; ++step) {
      if (step > 0) network.Update(step * Clock::kStepSeconds);
      // Calls of one step run in the order they are listed, as a multimap keeps equal keys in
      // insertion order. They come after the update, so their reports are expected from the next
      // step's.
      const auto [from, to] = calls.equal_range(step);
      for (auto call = from; call != to; ++call) call->second(network);
    }
  }

  // The order of these members matters: reports binds to step, and network is built with log and
  // is destroyed first, while the handlers it holds still have their reports to write to.
  int step = 0;
  Log log;
  Reports reports{step};
  AdNetwork network;
};

const Action kBanner = [](AdNetwork& n) { n.ShowBanner("hengFuAD"); };
const Action kInterstitial = [](AdNetwork& n) { n.ShowInterstitial("autoAD"); };
const Action kVideo = [](AdNetwork& n) { n.ShowRewardedVideo("rewardAD"); };
const Action kStart = [](AdNetwork& n) { n.Initialize(0); };

// The whole list of reports is compared, so an extra, missing, early or swapped one fails its row.
// A request made at step 0 is reported at step 1, and a close made at step 10 at step 11.
TEST(AdNetworkTest, EachBehaviourReportsInItsOrderAtItsSteps) {
  using Showing = AdNetwork::Showing;
  struct Row {
    std::string name;
    AdBehaviour behaviour;
    std::multimap<int, Action> calls;  // by step; the first step's are the requests
    int lastStep;
    std::vector<std::string> reports;
    // Taken before another update runs: under Fill an ad already shows here although its report is
    // still a step away.
    Showing afterRequests;  // what shows once the first step's calls are made
  };
  // With 60 steps to the second, a 1 s video asked for at step 0 pays at step 60, and asking again
  // at step 30 does not move that. The late reward of 25 s falls on step 1500; the never, nofill
  // and fail rows run beyond it, to 3000 or 1800, so that a result merely delayed would be caught.
  const Row rows[] = {
      {"fill: start-up succeeds at the next step", AdBehaviour::Fill, {{0, kStart}}, 5, {"1 initFinished ok"}, {}},
      {"fill: a banner shows until its close mark",
       AdBehaviour::Fill,
       {{0, kBanner}, {10, [](AdNetwork& n) { n.CloseBanner(); }}},
       20,
       {"1 bannerShown", "11 bannerRemoved"},
       {.banner = true}},
      {"fill: a banner the game hides goes without a report",
       AdBehaviour::Fill,
       {{0, kBanner}, {10, [](AdNetwork& n) { n.HideBanner(); }}, {15, kBanner}},
       20,
       {"1 bannerShown", "16 bannerShown"},
       {.banner = true}},
      {"fill: an interstitial asked for later shows until its close",
       AdBehaviour::Fill,
       {{40, kInterstitial}, {70, [](AdNetwork& n) { n.CloseInterstitial(); }}},
       80,
       {"41 interstitialShown", "71 interstitialClosed"},
       {.interstitial = true}},
      {"fill: a video watched to its end pays, then closes",
       AdBehaviour::Fill,
       {{0, kVideo}, {70, [](AdNetwork& n) { n.CloseVideo(); }}},
       80,
       {"1 rewardOpened", "60 rewardGiven", "71 rewardClosed"},
       {.video = true, .videoSecondsLeft = 1}},
      {"fill: a video skipped closes, then is abandoned a step later",
       AdBehaviour::Fill,
       {{0, kVideo}, {30, [](AdNetwork& n) { n.CloseVideo(); }}},
       80,
       {"1 rewardOpened", "31 rewardClosed", "32 rewardAbandoned"},
       {.video = true, .videoSecondsLeft = 1}},
      {"fill: a second video while one shows is not another",
       AdBehaviour::Fill,
       {{0, kVideo}, {0, kVideo}, {30, kVideo}},
       60,
       {"1 rewardOpened", "60 rewardGiven"},
       {.video = true, .videoSecondsLeft = 1}},
      {"fill: closing what does not show does nothing",
       AdBehaviour::Fill,
       {{0, [](AdNetwork& n) { n.CloseBanner(); }},
        {0, [](AdNetwork& n) { n.CloseInterstitial(); }},
        {0, [](AdNetwork& n) { n.CloseVideo(); }}},
       10,
       {},
       {}},
      {"instant: a banner is reported shown and not drawn", AdBehaviour::Instant, {{0, kBanner}}, 5,
       {"1 bannerShown"}, {}},
      {"instant: an interstitial opens and closes at the next step", AdBehaviour::Instant, {{0, kInterstitial}}, 5,
       {"1 interstitialShown", "1 interstitialClosed"}, {}},
      {"instant: a video opens, pays and closes at the next step", AdBehaviour::Instant, {{0, kVideo}}, 5,
       {"1 rewardOpened", "1 rewardGiven", "1 rewardClosed"}, {}},
      {"late: a video opens nothing and pays after 25 s", AdBehaviour::Late, {{0, kVideo}}, 1600,
       {"1500 rewardGiven"}, {}},
      {"late: banners and interstitials play out at once",
       AdBehaviour::Late,
       {{0, kBanner}, {0, kInterstitial}},
       5,
       {"1 bannerShown", "1 interstitialShown", "1 interstitialClosed"},
       {}},
      {"never: a video opens and closes and its result never comes", AdBehaviour::Never, {{0, kVideo}}, 3000,
       {"1 rewardOpened", "1 rewardClosed"}, {}},
      {"nofill: nothing is there and nothing is reported",
       AdBehaviour::NoFill,
       {{0, kStart}, {0, kBanner}, {0, kInterstitial}, {0, kVideo}},
       1800,
       {"1 initFinished ok"},
       {}},
      {"fail: start-up fails and a video is abandoned without opening",
       AdBehaviour::Fail,
       {{0, kStart}, {0, kBanner}, {0, kInterstitial}, {0, kVideo}},
       1800,
       {"1 initFinished failed", "1 rewardAbandoned"},
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Network n(row.behaviour);
    // The map is sorted by step, so its first key is the earliest request: 40 for the interstitial
    // under Fill, 0 in the other rows.
    const int first = row.calls.empty() ? 0 : row.calls.begin()->first;
    n.RunTo(first, row.calls);
    EXPECT_EQ(n.network.showing(), row.afterRequests);
    n.RunTo(row.lastStep, row.calls);
    EXPECT_THAT(n.reports.lines, ElementsAreArray(row.reports));
  }
}

TEST(AdNetworkTest, AVideoCountsGameTimeDownToItsRewardAndShowsUntilClosed) {
  Network n(AdBehaviour::Fill, 2);
  n.RunTo(0, {{0, kVideo}});
  EXPECT_FLOAT_EQ(n.network.showing().videoSecondsLeft, 2);
  n.RunTo(30);
  EXPECT_NEAR(n.network.showing().videoSecondsLeft, 1.5f, 1e-4f);
  n.RunTo(119);
  EXPECT_NEAR(n.network.showing().videoSecondsLeft, 1.0f / 60, 1e-4f);
  EXPECT_THAT(n.reports.lines, ElementsAre("1 rewardOpened"));
  // CloseVideo is not called in this test, so the 280 steps after the reward must change nothing:
  // the video stays, the count rests at exactly 0 without going negative, and no rewardClosed
  // appears.
  n.RunTo(400);
  EXPECT_TRUE(n.network.showing().video) << "a paid video waits for its close";
  EXPECT_EQ(n.network.showing().videoSecondsLeft, 0);
  EXPECT_THAT(n.reports.lines, ElementsAre("1 rewardOpened", "120 rewardGiven"));
}

// Under Instant the three reports of a video all fall in step 1, so a swap made inside the first
// is felt at once: the two that remain go to the new handlers.
TEST(AdNetworkTest, AReportsHandlerMayHandOverNewEventsAndWhatItAsksForComesAStepLater) {
  Network n(AdBehaviour::Instant);
  Reports later{n.step};
  AdNetworkEvents first = n.reports.Events();
  first.rewardOpened = [&n, &later] {
    n.reports.lines.push_back(std::to_string(n.step) + " rewardOpened");
    // The next line still reads n through this handler's own captures, so the network has to keep
    // the handler alive until it returns, even after taking the new events.
    n.network.SetEvents(later.Events());  // replaces the handler running now
    // Asked for in the middle of step 1's update, so it waits for step 2 even under Instant.
    n.network.ShowInterstitial("autoAD");
  };
  n.network.SetEvents(first);
  n.RunTo(5, {{0, kVideo}});
  EXPECT_THAT(n.reports.lines, ElementsAre("1 rewardOpened"));
  EXPECT_THAT(later.lines, ElementsAre("1 rewardGiven", "1 rewardClosed", "2 interstitialShown", "2 interstitialClosed"));
}

TEST(AdNetworkTest, ABehaviourIsNamedAsTheFlagNamesIt) {
  for (const AdBehaviour behaviour : {AdBehaviour::Fill, AdBehaviour::NoFill, AdBehaviour::Fail, AdBehaviour::Instant,
                                      AdBehaviour::Late, AdBehaviour::Never}) {
    EXPECT_EQ(AdBehaviourFromName(AdBehaviourName(behaviour)), behaviour) << AdBehaviourName(behaviour);
  }
  // The round trip above would pass with any consistent spelling; this pins one, and the next line
  // pins that letter case counts. An unknown name gives nullopt, not a default behaviour.
  EXPECT_EQ(AdBehaviourFromName("nofill"), AdBehaviour::NoFill);
  EXPECT_EQ(AdBehaviourFromName("Fill"), std::nullopt);
  EXPECT_EQ(AdBehaviourFromName(""), std::nullopt);
}

}  // namespace
}  // namespace test
}  // namespace qv
