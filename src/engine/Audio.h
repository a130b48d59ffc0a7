#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Resources.h"

namespace engine {

/// Mixes any number of clips.
class AudioDevice {
 public:
  /// One playing of a clip. It means nothing once that has ended; 0 never means anything.
  using Voice = std::uint64_t;

  virtual ~AudioDevice() = default;

  virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void Stop(Voice voice) = 0;

  void PlayOnce(const AudioClip& clip, float volume) { Play(clip, volume, false); }
};

/// Plays one clip at a time. It keeps its own time, so it acts the same with no loudspeaker.
class AudioSource : public Component {
 public:
  const AudioClip* clip = nullptr;
  bool loop = false;
  float volume = 1;

  /// From the beginning, even if it is playing. An inactive source plays nothing.
  void Play();
  void Stop();
  bool IsPlaying() const { return secondsLeft_ > 0; }
  /// A muted source plays on in silence.
  void SetMuted(bool muted);
  bool IsMuted() const { return muted_; }

 private:
  void OnUpdate() override;
  void OnDisable() override { Stop(); }
  float Loudness() const { return muted_ ? 0 : volume; }

  AudioDevice::Voice voice_ = 0;
  float secondsLeft_ = 0;
  bool muted_ = false;
};

}  // namespace engine
