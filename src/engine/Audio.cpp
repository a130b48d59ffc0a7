/*
 * Plays a clip on the device and counts down its length in unscaled time, so IsPlaying follows the
 * countdown and not the device.
 */
#include "engine/Audio.h"

#include "engine/World.h"

namespace engine {

void AudioSource::Play() {
  Stop();
  if (!clip || !IsActive()) return;
  voice_ = GetWorld().platform.audio.Play(*clip, Loudness(), loop);
  // Infinity less a frame's time is still infinity, so a loop counts as playing until it is
  // stopped.
  secondsLeft_ = loop ? std::numeric_limits<float>::infinity() : clip->seconds;
}

void AudioSource::Stop() {
  GetWorld().platform.audio.Stop(std::exchange(voice_, 0));
  secondsLeft_ = 0;
}

void AudioSource::SetMuted(bool muted) {
  muted_ = muted;
  GetWorld().platform.audio.SetVolume(voice_, Loudness());
}

void AudioSource::OnUpdate() {
  if (IsPlaying()) secondsLeft_ -= GetWorld().UnscaledDeltaTime();
}

}  // namespace engine
