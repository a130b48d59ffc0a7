#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/Geometry.h"

namespace engine {

class AudioDevice;
struct DrawList;
class Preferences;
class Resources;

/// The picture that the game lays itself out on. A window of another size shows it scaled.
class Screen {
 public:
  virtual ~Screen() = default;

  /// In pixels.
  Vec2 Size() const { return size_; }
  /// The part that no notch or rounded corner hides: in a window, all of it.
  Rect SafeArea() const { return {{}, size_}; }
  void SetResolution(int width, int height) {
    size_ = {static_cast<float>(width), static_cast<float>(height)};
  }
  /// Writes a frame as a PNG file of exactly the screen's size, replacing any file of that name.
  /// Logs an error and returns false if it cannot.
  virtual bool Capture(const DrawList& frame, const std::filesystem::path& file) = 0;

 private:
  Vec2 size_{1280, 720};
};

enum class OperatingSystem { kDesktop, kAndroid, kIPhone };

/// The machine that the game runs on.
class Device {
 public:
  virtual ~Device() = default;

  /// The user's language as a two-letter code, or empty if unknown.
  virtual std::string Language() const = 0;
  virtual OperatingSystem System() const = 0;
  /// Where the game keeps what must outlast a run.
  virtual std::filesystem::path DataFolder() const = 0;
  /// Tells this installation from others and says nothing about the machine or its user.
  virtual std::string Identifier() = 0;
  /// Opens a web page or a mail link in the user's own application. Logs a failure.
  virtual void OpenLink(const std::string& link) = 0;
};

/// Everything that a back end hands to a world.
struct Platform {
  Screen& screen;
  Device& device;
  AudioDevice& audio;
  Preferences& preferences;
  Resources& resources;
  /// All chance in the world flows from this.
  std::uint32_t seed;
};

}  // namespace engine
