// The sounds of a real game: what a shot and its merges play, with the
// stored sound switch on or off, and the clips the scene names being baked.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "board/Next.h"
#include "flow/GameManager.h"
#include "platform/sound/Audio.h"
#include "scenario/BoardGameFixture.h"

namespace qv::test {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Boots the real scene, fires shots through the fixture and reads back from the audio engine which
// clips played and whether music runs. Stored preferences go in through the callback given to
// Boot, so each game starts with its sound switch, best score and columns already set. The
// engine's list of played clips keeps what came before a shot, so the tests about a single shot
// note its length first and look only at what is added after it.
class GameSoundTest : public BoardGameFixture {};

TEST_F(GameSoundTest, EveryClipTheSceneNamesIsBaked) {
  Boot(nullptr);
  const AudioManager& audio = *AudioManager::Instance();
  std::vector<std::string> clips = {audio.musicSource, audio.soundButton, audio.m_Hit,    audio.m_Money,
                                    audio.m_Win,       audio.m_Fail,      audio.m_Caidai, audio.m_Shoot};
  // The combo clips are a list of their own, so they are appended to the single ones and go
  // through the same check.
  clips.insert(clips.end(), audio.m_Combine.begin(), audio.m_Combine.end());
  EXPECT_GE(audio.m_Combine.size(), 2u) << "a sound for each of the first combo steps";
  for (const std::string& clip : clips) {
    SCOPED_TRACE(clip);
    EXPECT_FALSE(clip.empty());
    // The scene names clips without an extension, so either an .ogg or a .wav file satisfies the
    // lookup.
    EXPECT_TRUE(driver_->engine().resources().Locate(clip, {".ogg", ".wav"}));
  }
}

TEST_F(GameSoundTest, AShotLandsAndEachMergeOfItsChainSoundsAStepHigher) {
  // Column 2 holds [8, 4]; a 4 shot into it merges twice: 4 + 4, then 8 + 8.
  const struct {
    const char* what;
    int audio;     // the stored sound switch
    // The first two rows differ only in this value, 1000 against 10, so the confetti clip at the
    // end of the second comes from passing the best.
    int maxScore;  // the stored best
    std::vector<std::string> clips;
    bool music;
  } cases[] = {
      {"sound on", 1, 1000, {"Sounds/hit", "Sounds/merge1", "Sounds/merge2"}, true},
      {"sound on, passing the best", 1, 10, {"Sounds/hit", "Sounds/merge1", "Sounds/merge2", "Sounds/confetti"}, true},
      {"sound off", 0, 10, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Boot([&c](PreferenceStore& prefs) {
      prefs.SetInt("AUDIO", c.audio);
      prefs.SetInt("MAXSCORE", c.maxScore);
      prefs.SetInt("BRICKCOUNT", 2);
      prefs.SetString("2", "8:4");
    });
    Audio& sound = driver_->engine().audio();
    EXPECT_EQ(sound.musicPlaying(), c.music);
    // Taken after Boot and before the shot, so clips played while starting up stay out of the
    // comparison.
    const size_t before = sound.clipsPlayed().size();
    board_->m_Next->Init(2, 4);
    Shoot(2);
    RunUntilAiming();
    // Proves that both merges happened, 4 + 4 = 8 and then 8 + 8 = 16; otherwise a wrong clip list
    // could just mean a wrong board.
    ASSERT_EQ(Column(2), (std::vector<int>{16}));
    const std::vector<std::string> played(sound.clipsPlayed().begin() + static_cast<long>(before),
                                          sound.clipsPlayed().end());
    // Order counts here: the landing first, then the merge clips in rising steps.
    EXPECT_THAT(played, ElementsAreArray(c.clips));
  }
}

TEST_F(GameSoundTest, TurningTheSoundOffDuringPlayStopsTheMusicAndTheNextShotIsSilent) {
  Boot([](PreferenceStore& prefs) {
    prefs.SetInt("BRICKCOUNT", 2);
    prefs.SetString("2", "8:4");
  });
  Audio& sound = driver_->engine().audio();
  // No sound switch is stored in this test, so music plays by default; without this check the
  // silence expected below would prove nothing.
  ASSERT_TRUE(sound.musicPlaying());
  GameManager::Instance()->GameNoAudio();
  EXPECT_FALSE(sound.musicPlaying());
  const size_t before = sound.clipsPlayed().size();
  board_->m_Next->Init(2, 4);
  Shoot(2);
  RunUntilAiming();
  EXPECT_EQ(sound.clipsPlayed().size(), before);
  GameManager::Instance()->GameAudio();
  EXPECT_EQ(sound.music(), AudioManager::Instance()->musicSource);
}

TEST_F(GameSoundTest, AWonLevelPlaysTheWinSound) {
  // The first level asks for an 8 at the top of the middle column: two 4s make it.
  Boot([](PreferenceStore& prefs) { prefs.SetInt("LEVELCOURSE", 1); }, true, 2);
  // The first 4 only lands and the second merges with it into 8, so two shots are the limit; the
  // loop stops sooner if the level is already won.
  for (int shot = 0; shot < 2 && !board_->GameWin; ++shot) {
    board_->m_Next->Init(2, 4);
    Shoot(2);
    driver_->Settle();
  }
  ASSERT_TRUE(board_->GameWin);
  const std::vector<std::string>& played = driver_->engine().audio().clipsPlayed();
  // Counts over everything played since the boot, so a win clip played twice would fail as well.
  EXPECT_EQ(std::count(played.begin(), played.end(), "Sounds/win"), 1);
  EXPECT_EQ(std::count(played.begin(), played.end(), "Sounds/fail"), 0);
}

}  // namespace
}  // namespace qv::test
