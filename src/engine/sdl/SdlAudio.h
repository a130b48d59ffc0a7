#pragma once

#include <map>
#include <vector>

#include "engine/Audio.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {

/// Sound through SDL_mixer, or silence if there is no device. A long looping clip is streamed, one
/// at a time; the others are decoded at their first use and kept.
class SdlAudio : public AudioDevice {
 public:
  SdlAudio();
  ~SdlAudio() override;

  Voice Play(const AudioClip& clip, float volume, bool loop) override;
  void SetVolume(Voice voice, float volume) override;
  void Stop(Voice voice) override;

 private:
  bool Stream(const AudioClip& clip, Voice voice, float volume);
  bool Mix(const AudioClip& clip, Voice voice, float volume, bool loop);
  /// -1 if the voice has none.
  int ChannelOf(Voice voice) const;

  bool open_ = false;
  Voice lastVoice_ = 0;
  std::map<const AudioClip*, SdlPtr<Mix_Chunk>> decoded_;
  /// The voice that each channel played last.
  std::vector<Voice> channels_;
  SdlPtr<Mix_Music> stream_;
  Voice streamVoice_ = 0;
};

}  // namespace engine
