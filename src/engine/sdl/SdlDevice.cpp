#include "engine/sdl/SdlDevice.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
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

constexpr const char* kOpener = "xdg-open";

void ReportUnopened(const std::string& link, std::string_view reason) {
  // What follows the "?" of a mail link holds the identifier, which has no place in a log.
  Log::Warning("Cannot open {} with {}: {}.", link.substr(0, link.find('?')), kOpener, reason);
}

}  // namespace

SdlDevice::SdlDevice(const std::string& folderName) : dataFolder_(UserDataFolder() / folderName) {}

std::string SdlDevice::Language() const {
  // SDL reads only two of these, and lets LANG win.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || *value == '\0') continue;
    // As in "pt_BR.UTF-8", or a list such as "pt:en".
    const std::string code(value, std::strcspn(value, "_.@:"));
    return code == "C" || code == "POSIX" ? "" : code;
  }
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

// SDL_OpenURL starts the same opener on Linux, but reports success even when there is none.
void SdlDevice::OpenLink(const std::string& link) {
  std::string program = kOpener;
  std::string argument = link;
  const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
  pid_t opener = 0;
  if (const int error =
          posix_spawnp(&opener, kOpener, nullptr, nullptr, arguments.data(), environ)) {
    ReportUnopened(link, std::strerror(error));
  } else {
    openers_[opener] = link;
  }
}

bool SdlDevice::CheckLinks() {
  std::erase_if(openers_, [](const auto& entry) {
    const auto& [opener, link] = entry;
    int status = 0;
    if (waitpid(opener, &status, WNOHANG) == 0) return false;
    if (status != 0) ReportUnopened(link, "it found no application for it");
    return true;
  });
  return !openers_.empty();
}

}  // namespace engine
