/*
 * Stands in for the screen, audio, preferences and log by keeping what they are given in plain
 * containers that can be inspected afterwards. Resource requests look in the patch maps first and
 * fall back on the real loader.
 */
#include "engine/headless/HeadlessPlatform.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(const std::filesystem::path& resourceFolder)
    : resources(resourceFolder), redirect_([this](Log::Level level, const std::string& text) {
        log.push_back({level, text});
      }) {}

bool HeadlessPlatform::RecordingScreen::Capture(const DrawList& frame,
                                                const std::filesystem::path& file) {
  if (capturesFail) {
    Log::Error("Cannot write {}.", file.string());
    return false;
  }
  // A second capture to the same path replaces the first.
  captures[file] = frame;
  return true;
}

AudioDevice::Voice HeadlessPlatform::RecordingAudio::Play(const AudioClip& clip, float volume,
                                                          bool loop) {
  // Counts up before use, so the first voice is 1.
  played[++lastVoice_] = {&clip, volume, loop};
  return lastVoice_;
}

void HeadlessPlatform::RecordingAudio::SetVolume(Voice voice, float volume) {
  // The check keeps operator[] from adding an entry for a voice that was never played.
  if (played.contains(voice)) played[voice].volume = volume;
}

void HeadlessPlatform::RecordingAudio::Stop(Voice voice) {
  if (played.contains(voice)) played[voice].stopped = true;
}

bool HeadlessPlatform::MemoryPreferences::Store() {
  stored = values_;
  return true;
}

std::optional<std::string> HeadlessPlatform::PatchedResources::LoadText(const std::string& path) {
  // A path listed with an empty optional acts as a missing text and does not reach the real
  // loader.
  return texts.contains(path) ? texts[path] : Resources::LoadText(path);
}

const Sprite* HeadlessPlatform::PatchedResources::LoadSprite(const std::string& path) {
  return sprites.contains(path) ? sprites[path] : Resources::LoadSprite(path);
}

std::vector<const Sprite*> HeadlessPlatform::PatchedResources::LoadSheet(const std::string& path) {
  return sheets.contains(path) ? sheets[path] : Resources::LoadSheet(path);
}

}  // namespace engine
