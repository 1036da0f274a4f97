// The pacing of interstitial placements: when a placement's analytics or
// no-ad callback runs, as a table of moments.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ads/GAEvent.h"
#include "data/GameDataManager.h"
#include "support/EngineFixture.h"

namespace {

using EAdName = GAEvent::EAdName;

// The members are public because the lambdas in the case table, which are not members, call
// Seconds on the fixture.
class AdPacingTest : public qv::test::EngineFixture {
 public:
  AdPacingTest() {
    // The wall clock advances with game time, so a delay is exact.
    engine_.wallClock.Pin(qv::WallClock::EpochSeconds({2026, 6, 15, 12, 0, 0}), &engine_.clock);
    qv::GameObject& main = scene_->CreateObject("Main");
    data_ = main.AddComponent<GameDataManager>();
    events_ = main.AddComponent<GAEvent>();
    Step();  // the first frame: both intervals 0, both timers now
  }

  // Asks for the placement; the callbacks record their names.
  void Request(EAdName placement) {
    // No case expects "show", so a run of that callback fails whichever check comes next.
    events_->FetchAndShowBigAD(
        placement, [this] { ran_.push_back("show"); }, [this] { ran_.push_back("analytics"); },
        [this] { ran_.push_back("noad"); });
  }
  // Sixty steps make one second. Adding 0.5 rounds to the nearest step, so 1.0 / 60 gives one step
  // even if the product lands just below 1.
  void Seconds(double seconds) { Steps(static_cast<int>(seconds * 60 + 0.5)); }
  // Hands over the names and empties the list, so each check sees just what ran since the one
  // before, and an empty expectation after an earlier run proves that nothing ran twice.
  std::vector<std::string> Ran() { return std::exchange(ran_, {}); }

  GameDataManager* data_ = nullptr;
  GAEvent* events_ = nullptr;
  std::vector<std::string> ran_;
};

struct Moment {
  double after;                  // seconds of play since the last moment
  // Names must match in order and number; an empty list means that nothing may run in this
  // stretch.
  std::vector<std::string> ran;  // what ran by then
};
struct PacingCase {
  const char* name;
  bool adsOn;
  EAdName placement;
  // Before the request: interstitials that showed and closed, time passing.
  std::function<void(GAEvent&, AdPacingTest&)> before;
  bool touch = false;  // the player presses the board 1 s after the request
  std::vector<Moment> moments;
};
// GoogleTest finds this overload by its name and prints the case's name for a failing parameter.
void PrintTo(const PacingCase& c, std::ostream* os) { *os << c.name; }

// A delay is pinned from both sides: 9.9 s (594 steps) with nothing run, then 0.2 s (12 steps) in
// which the callback must run, so it falls within 0.1 s of 10 s.
const PacingCase kPacingCases[] = {
    {"pause, no interstitial yet: at once, inside the request", true, EAdName::pause, nullptr, false,
     {{0, {"analytics"}}, {30, {}}}},
    {"open: never waits", true, EAdName::open, nullptr, false, {{0, {"analytics"}}}},
    {"resume 5 s after a resume interstitial closed: 10 s later", true, EAdName::resume,
     [](GAEvent& e, AdPacingTest& t) {
       e.ShowBigAd(EAdName::resume);
       e.ResetTimer();
       // These 5 s count towards the interval: the 10 s still to wait make 15 s from the reset.
       t.Seconds(5);
     },
     false, {{0, {}}, {9.9, {}}, {0.2, {"analytics"}}, {30, {}}}},
    {"the same, with a touch before then: nothing", true, EAdName::resume,
     [](GAEvent& e, AdPacingTest& t) {
       e.ShowBigAd(EAdName::resume);
       e.ResetTimer();
       t.Seconds(5);
     },
     true, {{0, {}}, {30, {}}}},
    {"pause 35 s after a resume interstitial restarted its timer", true, EAdName::pause,
     [](GAEvent& e, AdPacingTest& t) {
       e.ShowBigAd(EAdName::resume);
       e.ResetTimer();  // the pause timer did not restart: it counts from the first frame
       // 20 s here and 15 s after the request make the 35 s counted from the first frame.
       t.Seconds(20);
     },
     false, {{0, {}}, {14.9, {}}, {0.2, {"analytics"}}}},
    {"pause 20 s after a pause interstitial closed", true, EAdName::pause,
     [](GAEvent& e, AdPacingTest&) {
       // No time passes between the reset and the request, so the whole 20 s interval is still to
       // wait.
       e.ShowBigAd(EAdName::pause);
       e.ResetTimer();
     },
     false, {{0, {}}, {19.9, {}}, {0.2, {"analytics"}}}},
    {"ads off: only the no-ad callback, at the next frame", false, EAdName::pause, nullptr, false,
     {{0, {}}, {1.0 / 60, {"noad"}}, {30, {}}}},
    {"ads off and a touch: the no-ad callback runs all the same", false, EAdName::resume,
     [](GAEvent& e, AdPacingTest&) {
       e.ShowBigAd(EAdName::resume);
       e.ResetTimer();
     },
     true, {{0, {}}, {16, {"noad"}}}},
};

class PacingMoments : public AdPacingTest, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(PacingMoments, APlacementRunsItsAnalyticsOnceItsDelayHasPassed) {
  const PacingCase& c = GetParam();
  // Set before the request, since a placement that needs no delay runs its callback inside that
  // call.
  data_->m_AD = c.adsOn;
  if (c.before) c.before(*events_, *this);
  Request(c.placement);
  bool touched = false;
  for (const Moment& moment : c.moments) {
    // The touch falls in the first moment of at least 1 s, so the zero-length check before it
    // still sees the untouched request. A 30 s moment is played as 1 s, the touch, then 29 s.
    if (c.touch && !touched && moment.after >= 1) {
      Seconds(1);
      events_->StopFetchAd();
      touched = true;
      Seconds(moment.after - 1);
    } else {
      Seconds(moment.after);
    }
    EXPECT_EQ(Ran(), moment.ran) << "after " << moment.after << " s more";
  }
}

INSTANTIATE_TEST_SUITE_P(Placements, PacingMoments, ::testing::ValuesIn(kPacingCases));

TEST_F(AdPacingTest, ANameThatIsNoPlacementIsLoggedAndTakenWithoutDelay) {
  // Drops the lines logged during set-up, so the match below can come only from this request.
  engine_.log.ClearCaptured();
  Request(EAdName::unknow);
  // No step runs between the request and this check, so the callback must have run inside the
  // call.
  EXPECT_EQ(Ran(), std::vector<std::string>{"analytics"});
  EXPECT_TRUE(engine_.log.Contains("GAEvent.FetchAndShowBigAD error ADTypeunknow", qv::LogLevel::Info));
}

TEST_F(AdPacingTest, ALaterRequestWithAdsOnReplacesTheWaitingAnalytics) {
  events_->ShowBigAd(EAdName::pause);
  events_->ResetTimer();
  events_->FetchAndShowBigAD(EAdName::pause, nullptr, [this] { ran_.push_back("first"); }, nullptr);
  // Made in the same frame as the first request, while that one still waits out the pause
  // interval.
  events_->FetchAndShowBigAD(EAdName::pause, nullptr, [this] { ran_.push_back("second"); }, nullptr);
  // One second past the 20 s pause interval, long enough for the first callback to show up too if
  // it were still waiting.
  Seconds(21);
  EXPECT_EQ(Ran(), std::vector<std::string>{"second"});
}

}  // namespace
