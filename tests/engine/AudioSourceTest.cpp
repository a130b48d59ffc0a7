/*
 * Drives an audio source through frames of a sixtieth of a second and checks both what it says of
 * itself and what the headless device has recorded. The device numbers voices from 1 in the order
 * they begin, one-shots included, so a test counts its plays to pick the right one.
 */
#include "Fixtures.h"

namespace engine {
namespace {

class AudioSources : public WorldTest {
 protected:
  AudioSources() {
    source.clip = &clip;
    source.volume = 0.5f;
    Step();
  }

  const auto& Voice(AudioDevice::Voice number) const { return platform.audio.played.at(number); }

  AudioClip clip{"hello", "", 1};
  AudioSource& source = stage.Add<AudioSource>();
};

TEST_F(AudioSources, PlayForTheClipsLengthEvenWhileTimeStandsOrForEverInALoop) {
  world.timeScale = 0;
  source.Play();
  // The clip lasts one second, or sixty frames: still playing after 59, over after 61.
  Step(59);
  EXPECT_TRUE(source.IsPlaying());
  Step(2);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  Step(200);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_TRUE(Voice(2).loop);
}

TEST_F(AudioSources, CutOffTheirOwnClipButNoOneShot) {
  source.Play();
  platform.audio.PlayOnce(clip, 1);
  Step(40);
  // Voice 3, after the source's first play and the one-shot. It starts the sixty frames afresh, so
  // it still runs 40 frames later.
  source.Play();
  Step(40);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_TRUE(Voice(1).stopped);
  EXPECT_FALSE(Voice(3).stopped);

  stage.Hide();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(Voice(3).stopped);
  EXPECT_FALSE(Voice(2).stopped);
}

TEST_F(AudioSources, PlayOnInSilenceWhileMuted) {
  source.SetMuted(true);
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(Voice(1).volume, 0);
  source.SetMuted(false);
  EXPECT_EQ(Voice(1).volume, 0.5f);
}

TEST_F(AudioSources, PlayNothingWithoutAClipOrWhileHidden) {
  source.clip = nullptr;
  source.Play();
  EXPECT_FALSE(source.IsPlaying());

  source.clip = &clip;
  stage.Hide();
  source.Play();
  Step(120);
  EXPECT_FALSE(source.IsPlaying()) << "whoever waits for the clip's end would wait for ever";
  EXPECT_TRUE(platform.audio.played.empty());
}

}  // namespace
}  // namespace engine
