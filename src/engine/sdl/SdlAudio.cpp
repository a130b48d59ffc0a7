/*
 * Plays clips through two routes: one music stream for long loops, and mixer channels for the
 * rest. Play hands out a new voice number and picks the route; SetVolume and Stop then find the
 * sound again by comparing that number with streamVoice_ and channels_. A voice whose channel has
 * since been reused is no longer found, so late calls for it do nothing.
 */
#include "engine/sdl/SdlAudio.h"

#include "engine/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr float kStreamedFromSeconds = 15;
constexpr int kForever = -1;

int MixerVolume(float volume) { return static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME); }

}  // namespace

SdlAudio::SdlAudio() {
  open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
          Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
  if (!open_) Log::Warning("No audio device ({}); the game plays in silence.", SDL_GetError());
}

SdlAudio::~SdlAudio() {
  // Music and chunks have to be freed while the mixer is still open.
  stream_.reset();
  decoded_.clear();
  if (open_) Mix_CloseAudio();
  Mix_Quit();
}

AudioDevice::Voice SdlAudio::Play(const AudioClip& clip, float volume, bool loop) {
  if (!open_) return 0;
  const Voice voice = ++lastVoice_;
  const bool playing = loop && clip.seconds >= kStreamedFromSeconds
                           ? Stream(clip, voice, volume)
                           : Mix(clip, voice, volume, loop);
  if (!playing) Log::Warning("Cannot play {}: {}", clip.file.string(), Mix_GetError());
  return voice;
}

bool SdlAudio::Stream(const AudioClip& clip, Voice voice, float volume) {
  // Replacing the stream frees the previous music, which also ends it.
  stream_.reset(Mix_LoadMUS(clip.file.c_str()));
  streamVoice_ = voice;
  SetVolume(voice, volume);
  return stream_ && Mix_PlayMusic(stream_.get(), kForever) == 0;
}

bool SdlAudio::Mix(const AudioClip& clip, Voice voice, float volume, bool loop) {
  // Keyed by the clip's address. A failed load leaves an empty entry, so the next use tries again.
  SdlPtr<Mix_Chunk>& chunk = decoded_[&clip];
  if (!chunk) chunk.reset(Mix_LoadWAV(clip.file.c_str()));
  if (!chunk) return false;

  int channel = 0;
  while (channel < std::ssize(channels_) && Mix_Playing(channel) != 0) ++channel;
  // All channels are busy, so one more is added; channels_ grows with the mixer to keep the
  // indices matched.
  if (channel == std::ssize(channels_)) {
    Mix_AllocateChannels(channel + 1);
    channels_.emplace_back();
  }
  // Recorded before SetVolume, which looks the channel up by voice, so the volume is right from
  // the first sample.
  channels_[static_cast<size_t>(channel)] = voice;
  SetVolume(voice, volume);
  return Mix_PlayChannel(channel, chunk.get(), loop ? kForever : 0) >= 0;
}

void SdlAudio::SetVolume(Voice voice, float volume) {
  // Voice 0 means silence, and would otherwise match streamVoice_ before anything has been
  // streamed.
  if (voice == 0) return;
  if (voice == streamVoice_) Mix_VolumeMusic(MixerVolume(volume));
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void SdlAudio::Stop(Voice voice) {
  if (voice == 0) return;
  if (voice == streamVoice_) stream_.reset();
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

int SdlAudio::ChannelOf(Voice voice) const {
  const auto channel = std::ranges::find(channels_, voice);
  return channel == channels_.end() ? -1 : static_cast<int>(channel - channels_.begin());
}

}  // namespace engine
