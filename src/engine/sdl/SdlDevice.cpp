#include "engine/sdl/SdlDevice.h"

#include <cstdlib>
#include <random>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Strings.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {
namespace {

/// Worked out here because SDL gives no path at all for a folder that it cannot make, and a folder
/// that is only read-only, or only missing for now, is still the right place to look.
std::filesystem::path UserDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data != '\0') return data;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local" / "share";
}

}  // namespace

SdlDevice::SdlDevice(const std::string& folderName) : dataFolder_(UserDataFolder() / folderName) {}

std::string SdlDevice::Language() const {
  const SdlPtr<SDL_Locale> locales(SDL_GetPreferredLocales());
  return locales && locales->language ? locales->language : "";
}

OperatingSystem SdlDevice::System() const {
  const std::string_view name = SDL_GetPlatform();
  if (name == "Android") return OperatingSystem::kAndroid;
  return name == "iOS" ? OperatingSystem::kIPhone : OperatingSystem::kDesktop;
}

std::string SdlDevice::Identifier() {
  const std::filesystem::path file = dataFolder_ / "installation-id";
  if (identifier_.empty()) identifier_ = Trim(ReadFile(file).value_or(""));
  if (identifier_.empty()) {
    std::random_device chance;
    identifier_ = fmt::format("{:08x}{:08x}{:08x}{:08x}", chance(), chance(), chance(), chance());
    if (const std::error_code error = ReplaceFile(file, identifier_ + "\n")) {
      Log::Warning("Cannot save {}: {}.", file.string(), error.message());
    }
  }
  return identifier_;
}

void SdlDevice::OpenLink(const std::string& link) {
  if (SDL_OpenURL(link.c_str()) == 0) return;
  // What follows the "?" of a mail link holds the identifier, which has no place in a log.
  Log::Warning("Cannot open {}: {}", link.substr(0, link.find('?')), SDL_GetError());
}

}  // namespace engine
