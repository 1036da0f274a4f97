// The sound switch is read each time a sound would play; the win and fail
// sounds' completions run whether anything was heard or not.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "data/GameDataManager.h"
#include "platform/FrameLoop.h"
#include "platform/sound/Audio.h"
#include "support/EngineFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Whoever starts the win or fail sound's wait on its own object.
class Caller : public qv::Component {};

// The manager with a clip of its own for every sound, beside the player data
// that holds the switch; the headless engine's sound layer records what was
// asked of it.
class AudioManagerTest : public qv::test::EngineFixture {
 protected:
  // Each clip has a different name, so the last entry in the engine's record tells which field a
  // call used. The music does not start here but in the first loop step, which lets a test set the
  // switch beforehand.
  AudioManagerTest() : loop_(engine_, *scene_) {
    qv::GameObject& managers = scene_->CreateObject("Managers");
    data_ = managers.AddComponent<GameDataManager>();
    audio_ = managers.AddComponent<AudioManager>();
    audio_->musicSource = "Sounds/music";
    audio_->soundButton = "Sounds/button";
    audio_->m_Combine = {"Sounds/merge1", "Sounds/merge2", "Sounds/merge3"};
    audio_->m_Hit = "Sounds/hit";
    audio_->m_Money = "Sounds/coin";
    audio_->m_Win = "Sounds/win";
    audio_->m_Fail = "Sounds/fail";
    audio_->m_Caidai = "Sounds/confetti";
    audio_->m_Shoot = "Sounds/shoot";
  }
  // This body runs before loop_ and the base class's members are destroyed, so the components go
  // while the loop and the engine still exist.
  ~AudioManagerTest() override { scene_.reset(); }

  const std::vector<std::string>& Played() const { return engine_.audio().clipsPlayed(); }

  qv::FrameLoop loop_;
  GameDataManager* data_ = nullptr;
  AudioManager* audio_ = nullptr;
};

// All the cases share one manager and one growing record, so each compares with the count taken
// just before it. The merge clips are chosen by a count from 0 that stops at the last of the
// three: 2 and 5 both give merge3.
TEST_F(AudioManagerTest, EverySoundPlaysItsClipWithTheSwitchOnAndNothingWithItOff) {
  const struct {
    const char* what;
    std::function<void(AudioManager&)> play;
    const char* clip;
  } cases[] = {
      {"button", [](AudioManager& a) { a.PlayButtonSound(); }, "Sounds/button"},
      {"first merge of a shot", [](AudioManager& a) { a.PlayCombineAudio(0); }, "Sounds/merge1"},
      {"second merge", [](AudioManager& a) { a.PlayCombineAudio(1); }, "Sounds/merge2"},
      {"last step", [](AudioManager& a) { a.PlayCombineAudio(2); }, "Sounds/merge3"},
      {"a sixth merge plays the last step again", [](AudioManager& a) { a.PlayCombineAudio(5); }, "Sounds/merge3"},
      {"merge without a count", [](AudioManager& a) { a.PlayCombineAudio(); }, "Sounds/merge1"},
      {"hit", [](AudioManager& a) { a.PlayHitAudio(); }, "Sounds/hit"},
      {"coin", [](AudioManager& a) { a.PlayMoneyAudio(); }, "Sounds/coin"},
      {"confetti", [](AudioManager& a) { a.PlayCaidaiAudio(); }, "Sounds/confetti"},
      {"shot", [](AudioManager& a) { a.PlayShootAudio(); }, "Sounds/shoot"},
      {"win", [](AudioManager& a) { a.PlayWinAudio(nullptr, 0, a); }, "Sounds/win"},
      {"fail", [](AudioManager& a) { a.PlayFailAudio(nullptr, 0, a); }, "Sounds/fail"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Writing the field directly is enough, since each play reads it afresh. The silent call comes
    // first, so a sound wrongly played there shows up as a changed count.
    data_->m_Audio = false;
    const size_t before = Played().size();
    c.play(*audio_);
    EXPECT_EQ(Played().size(), before) << "sound off plays nothing";
    data_->m_Audio = true;
    c.play(*audio_);
    ASSERT_EQ(Played().size(), before + 1);
    EXPECT_EQ(Played().back(), c.clip);
  }
}

// An empty list has no last step to fall back on, so the count cannot simply be limited to the
// list's end. The switch keeps its starting value, which is on, as the music test shows; the
// silence therefore comes from the missing clips.
TEST_F(AudioManagerTest, AMissingClipOrAnEmptyComboListIsSilentWithoutAnError) {
  audio_->m_Combine.clear();
  audio_->m_Hit.clear();
  audio_->PlayCombineAudio(0);
  audio_->PlayCombineAudio();
  audio_->PlayHitAudio();
  EXPECT_THAT(Played(), IsEmpty());
  EXPECT_THAT(engine_.log.Captured(), IsEmpty());
}

TEST_F(AudioManagerTest, TheMusicStartsWithTheSwitchOnAndFollowsItWhenRefreshed) {
  loop_.Step();  // the manager's first frame
  EXPECT_EQ(engine_.audio().music(), "Sounds/music");

  // AudioState changes the stored switch without touching music already playing. Effects obey the
  // new value at once, while the music needs RefreshMusic to stop or to start again.
  data_->AudioState(false);
  EXPECT_TRUE(engine_.audio().musicPlaying()) << "the game flow refreshes the music, not the switch";
  audio_->RefreshMusic();
  EXPECT_FALSE(engine_.audio().musicPlaying());
  audio_->PlayMoneyAudio();
  EXPECT_THAT(Played(), IsEmpty()) << "the effects after the switch went off";

  data_->AudioState(true);
  audio_->RefreshMusic();
  EXPECT_EQ(engine_.audio().music(), "Sounds/music");
  audio_->PlayMoneyAudio();
  // Exactly one entry: the coin asked for while the switch was off is dropped, not kept for later.
  EXPECT_THAT(Played(), ElementsAre("Sounds/coin"));
}

TEST_F(AudioManagerTest, WithTheSwitchOffAtStartTheMusicNeverBegins) {
  data_->m_Audio = false;
  loop_.Step();
  EXPECT_FALSE(engine_.audio().musicPlaying());
}

TEST_F(AudioManagerTest, TheMusicStopsWithTheManager) {
  loop_.Step();
  // Without this check the test would also pass if the music had never begun.
  ASSERT_TRUE(engine_.audio().musicPlaying());
  scene_->Destroy(*audio_);
  loop_.Step();
  EXPECT_FALSE(engine_.audio().musicPlaying());
}

// The delay is counted in loop steps of a sixtieth of a second, and the action must not depend on
// the sound switch. Each case checks the step before the action is due, the step that runs it, and
// a further second for repeats.
TEST_F(AudioManagerTest, WinAndFailRunTheirActionAfterTheDelayHeardOrNot) {
  const struct {
    const char* what;
    bool soundOn;
    bool win;
    float delay;
  } cases[] = {
      {"win, sound off", false, true, 0.5f},  {"win, sound on", true, true, 0.5f},
      {"fail, sound off", false, false, 0.5f}, {"win, sound off, no delay", false, true, 0},
      {"fail, sound on, no delay", true, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    data_->m_Audio = c.soundOn;
    int runs = 0;
    auto call = [&runs] { ++runs; };
    if (c.win) {
      audio_->PlayWinAudio(call, c.delay, *audio_);
    } else {
      audio_->PlayFailAudio(call, c.delay, *audio_);
    }
    EXPECT_EQ(runs, 0) << "even a wait of 0 s defers the action to the next step";
    // The step that reaches the delay runs it, not one before.
    const int steps = std::max(1, static_cast<int>(c.delay * 60));
    // For 0.5 s, steps is 30: this loop takes 29 and the next step runs the action. For 0 s, steps
    // is 1 and the loop takes none.
    for (int i = 1; i < steps; ++i) loop_.Step();
    EXPECT_EQ(runs, 0);
    loop_.Step();
    EXPECT_EQ(runs, 1);
    for (int i = 0; i < 60; ++i) loop_.Step();
    EXPECT_EQ(runs, 1) << "once";
  }
}

// The wait belongs to the component passed as owner, not to the audio manager, which lives on
// here. The 0.2 s would be over after 12 steps, so 30 leave ample time for a stray call.
TEST_F(AudioManagerTest, TheWaitEndsWithItsOwner) {
  qv::GameObject& banner = scene_->CreateObject("Banner");
  Caller* owner = banner.AddComponent<Caller>();
  int runs = 0;
  audio_->PlayWinAudio([&runs] { ++runs; }, 0.2f, *owner);
  scene_->Destroy(banner);
  for (int i = 0; i < 30; ++i) loop_.Step();
  EXPECT_EQ(runs, 0);
}

}  // namespace
