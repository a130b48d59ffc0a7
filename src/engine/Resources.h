#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Font.h"
#include "engine/Geometry.h"

namespace engine {

/// A drawing, which the build has rendered at several densities. Only a back end reads its pixels.
struct Picture {
  struct Rendering {
    float pixelsPerUnit;
    std::filesystem::path file;
  };

  /// In units.
  Vec2 size;
  /// Coarsest first.
  std::vector<Rendering> renderings;
};

/// A named region of a picture, in units with y down.
struct Sprite {
  std::string name;
  const Picture* picture = nullptr;
  Rect region;
};

struct AudioClip {
  std::string name;
  std::filesystem::path file;
  float seconds = 0;
};

/// The first of some sprites, clips or nodes that has exactly this name, or null.
template <class T>
T* FindNamed(const std::vector<T*>& things, std::string_view name) {
  const auto found = std::ranges::find(things, name, &T::name);
  return found == things.end() ? nullptr : *found;
}

/// The files that ship with the game, by path without extension. What is handed out lives as long
/// as this does, and what does not exist comes back null or empty.
class Resources {
 public:
  explicit Resources(std::filesystem::path folder) : folder_(std::move(folder)) {}
  virtual ~Resources() = default;

  /// An XML file's text, read anew at every call.
  virtual std::optional<std::string> LoadText(const std::string& path);
  /// A whole picture, named after its file.
  virtual const Sprite* LoadSprite(const std::string& path);
  /// The sprites that the index of the same name cuts a picture into.
  virtual std::vector<const Sprite*> LoadSheet(const std::string& path);
  /// The Ogg Vorbis clips of a folder, by name.
  std::vector<const AudioClip*> LoadClips(const std::string& folder);
  Font* LoadFont(const std::string& path);

 private:
  const Picture* LoadPicture(const std::string& path);

  std::filesystem::path folder_;
  std::map<std::string, Picture> pictures_;
  std::map<std::string, Sprite> sprites_;
  std::map<std::string, std::vector<Sprite>> sheets_;
  std::map<std::string, std::vector<AudioClip>> clips_;
  std::map<std::string, std::unique_ptr<Font>> fonts_;
};

}  // namespace engine
