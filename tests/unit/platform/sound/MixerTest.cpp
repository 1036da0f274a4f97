// The sum the audio callback writes: every voice added, clamped, on both sides.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sound/Mixer.h"

namespace qv {
namespace {

// `frames` stereo frames mixed, left side only, after checking both sides agree.
std::vector<int> MixLeft(Mixer& mixer, std::size_t frames) {
  std::vector<std::int16_t> stereo(frames * 2, 12345);  // not silence: every sample must be written
  mixer.Mix(stereo.data(), frames);
  std::vector<int> left;
  for (std::size_t f = 0; f < frames; ++f) {
    EXPECT_EQ(stereo[2 * f], stereo[2 * f + 1]) << "frame " << f;
    left.push_back(stereo[2 * f]);
  }
  return left;
}

// Volumes outside 0 to 1 are held at the ends. Between them the step is the volume times 128
// without its fraction: 0.3 * 128 = 38.4 gives 38.
TEST(Mixer, VolumeFollowsTheGamesCurve) {
  const struct {
    float volume;
    int step;
  } cases[] = {{-1, 0}, {0, 0}, {0.5f, 64}, {0.3f, 38}, {1, 128}, {2, 128}};
  for (const auto& c : cases) EXPECT_EQ(Mixer::Volume(c.volume), c.step) << c.volume;
}

TEST(Mixer, ClipsAtOnceAreSummedAtTheirVolumesAndEndWhenTheyEnd) {
  const Samples low{100, 200, 300};
  const Samples high{1000, -1000};
  Mixer mixer;
  EXPECT_EQ(MixLeft(mixer, 2), (std::vector<int>{0, 0})) << "nothing playing is silence";
  ASSERT_TRUE(mixer.PlayClip(low, Mixer::kMaxVolume));
  ASSERT_TRUE(mixer.PlayClip(high, Mixer::Volume(0.5f)));
  EXPECT_EQ(mixer.busyChannels(), 2);
  // The second clip plays at step 64 of 128, so its 1000 counts as 500. The shorter clip ends
  // after two frames, which leaves 300 alone, and the fourth frame is a written zero.
  EXPECT_EQ(MixLeft(mixer, 4), (std::vector<int>{100 + 500, 200 - 500, 300, 0}));
  EXPECT_EQ(mixer.busyChannels(), 0);
}

TEST(Mixer, TheSumIsClampedToSixteenBits) {
  const Samples loud{30000, -30000, 20000};
  Mixer mixer;
  ASSERT_TRUE(mixer.PlayClip(loud, Mixer::kMaxVolume));
  ASSERT_TRUE(mixer.PlayClip(loud, Mixer::kMaxVolume));
  // The plain sums are 60000, -60000 and 40000. Without the clamp, 60000 would wrap to -5536 in
  // sixteen bits.
  EXPECT_EQ(MixLeft(mixer, 3), (std::vector<int>{32767, -32768, 32767}));
}

TEST(Mixer, AClipStartedWhenEveryChannelIsBusyIsDropped) {
  const Samples clip{10, 10};
  Mixer mixer;
  for (int i = 0; i < Mixer::kChannels; ++i) ASSERT_TRUE(mixer.PlayClip(clip, Mixer::kMaxVolume));
  EXPECT_FALSE(mixer.PlayClip(clip, Mixer::kMaxVolume));
  // The dropped clip must add nothing: one more voice would make each sum 10 * (kChannels + 1).
  // The third frame lies past the end of the two-sample clips.
  EXPECT_EQ(MixLeft(mixer, 3), (std::vector<int>{10 * Mixer::kChannels, 10 * Mixer::kChannels, 0}));
  EXPECT_TRUE(mixer.PlayClip(clip, Mixer::kMaxVolume)) << "channels are free again once their clips end";
}

TEST(Mixer, MusicLoopsPastItsEndUntilHalted) {
  const Samples music{1, 2, 3};
  const Samples clip{100};
  Mixer mixer;
  mixer.PlayMusic(&music, Mixer::kMaxVolume);
  ASSERT_TRUE(mixer.PlayClip(clip, Mixer::kMaxVolume));
  // One call wraps the three-sample track twice. It stops with sample 2 due next, so the restart
  // below must give 1, 2 and not 2, 3.
  EXPECT_EQ(MixLeft(mixer, 7), (std::vector<int>{101, 2, 3, 1, 2, 3, 1}));
  EXPECT_EQ(mixer.busyChannels(), 0) << "the music takes no clip channel";
  mixer.PlayMusic(&music, Mixer::kMaxVolume);
  EXPECT_EQ(MixLeft(mixer, 2), (std::vector<int>{1, 2})) << "music started again begins at its start";
  mixer.PlayMusic(nullptr, 0);
  EXPECT_EQ(MixLeft(mixer, 2), (std::vector<int>{0, 0}));
  const Samples empty;
  mixer.PlayMusic(&empty, Mixer::kMaxVolume);
  EXPECT_EQ(MixLeft(mixer, 2), (std::vector<int>{0, 0})) << "an empty track is silence, not a loop without end";
}

}  // namespace
}  // namespace qv
