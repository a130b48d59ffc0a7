#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/DrawList.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"

namespace engine {

/// A platform with no window, loudspeaker or clock, which records what the game asks of it. Time
/// passes only when the world is stepped. It can outlast a world, to play a restart.
class HeadlessPlatform {
 public:
  struct RecordingScreen : Screen {
    std::map<std::filesystem::path, DrawList> captures;
    bool capturesFail = false;

    bool Capture(const DrawList& frame, const std::filesystem::path& file) override;
  };

  struct FakeDevice : Device {
    std::string language = "en";
    OperatingSystem system = OperatingSystem::kDesktop;
    std::filesystem::path dataFolder;
    std::vector<std::string> openedLinks;

    std::string Language() const override { return language; }
    OperatingSystem System() const override { return system; }
    std::filesystem::path DataFolder() const override { return dataFolder; }
    std::string Identifier() override { return "headless"; }
    void OpenLink(const std::string& link) override { openedLinks.push_back(link); }
  };

  struct RecordingAudio : AudioDevice {
    struct Playing {
      const AudioClip* clip;
      float volume;
      bool loop;
      bool stopped = false;
    };
    /// Every clip that was started, in order.
    std::map<Voice, Playing> played;

    Voice Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;

   private:
    Voice lastVoice_ = 0;
  };

  struct MemoryPreferences : Preferences {
    /// What would be found after a crash.
    Values stored;

    bool Store() override;
  };

  /// The real resources, except for the paths listed here.
  struct PatchedResources : Resources {
    using Resources::Resources;
    std::map<std::string, std::optional<std::string>> texts;
    std::map<std::string, const Sprite*> sprites;
    std::map<std::string, std::vector<const Sprite*>> sheets;

    std::optional<std::string> LoadText(const std::string& path) override;
    const Sprite* LoadSprite(const std::string& path) override;
    std::vector<const Sprite*> LoadSheet(const std::string& path) override;
  };

  struct LogLine {
    Log::Level level;
    std::string text;
  };

  RecordingScreen screen;
  FakeDevice device;
  RecordingAudio audio;
  MemoryPreferences preferences;
  PatchedResources resources;
  std::vector<LogLine> log;

  explicit HeadlessPlatform(const std::filesystem::path& resourceFolder);

  Platform Services(std::uint32_t seed) {
    return {screen, device, audio, preferences, resources, seed};
  }

 private:
  Log::Redirect redirect_;
};

}  // namespace engine
