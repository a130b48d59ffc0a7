/*
 * Finds the game's files below one folder and remembers what it made of them. Pictures, sheets,
 * clips and fonts get their map entry before the file is opened, so a failure stays behind as an
 * empty entry and is not tried again. Sprites point to their picture, and callers to all of these;
 * that holds because map entries do not move and nothing is erased. Texts alone are not kept.
 */
#include "engine/Resources.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <array>
#include <fstream>
#include <pugixml.hpp>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The folders under pictures/, named after their pixels per hundred units.
constexpr std::array kDensities{30, 60, 120, 240};

/// Width and height from a PNG file's header, which holds them as big-endian numbers.
std::optional<Vec2> PngSize(const fs::path& file) {
  // A PNG starts with an 8-byte signature, then the first chunk's 4-byte length and 4-byte type,
  // which puts the width at 16 and the height right after it.
  constexpr size_t kWidthAt = 16;
  constexpr size_t kHeightAt = 20;
  std::array<char, kHeightAt + 4> header{};
  // A file that is missing or shorter than 24 bytes fails here.
  if (!std::ifstream(file, std::ios::binary).read(header.data(), header.size())) return {};
  const auto number = [&header](size_t at) {
    unsigned value = 0;
    // Without the cast, a byte from 0x80 up could turn negative and spill ones over the higher
    // bytes. The bytes 00 00 01 2C give 1 * 256 + 44 = 300.
    for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(header[i]);
    return static_cast<float>(value);
  };
  return Vec2{number(kWidthAt), number(kHeightAt)};
}

std::optional<float> OggSeconds(const fs::path& file) {
  OggVorbis_File stream;
  if (ov_fopen(file.c_str(), &stream) != 0) return std::nullopt;
  // The -1 asks for the length of the whole file, not of one logical stream in it.
  const auto seconds = static_cast<float>(ov_time_total(&stream, -1));
  ov_clear(&stream);
  return seconds;
}

// The pointers lead into the vector itself, so it must not grow afterwards. Sheets and clips are
// filled only when their entry is new.
template <class T>
std::vector<const T*> PointersTo(const std::vector<T>& things) {
  std::vector<const T*> pointers;
  pointers.reserve(things.size());
  for (const T& thing : things) pointers.push_back(&thing);
  return pointers;
}

}  // namespace

std::optional<std::string> Resources::LoadText(const std::string& path) {
  return ReadFile(folder_ / (path + ".xml"));
}

const Picture* Resources::LoadPicture(const std::string& path) {
  const auto [entry, isNew] = pictures_.try_emplace(path);
  Picture& picture = entry->second;
  if (isNew) {
    // Going from coarse to fine puts the renderings in the order that Picture promises. Each one
    // found also overwrites the size, so the finest decides, where a pixel of rounding matters
    // least: 301 pixels at 240 are 301 / 2.4 = 125.4, hence 125 units.
    for (const int density : kDensities) {
      const fs::path file = folder_ / "pictures" / std::to_string(density) / (path + ".png");
      const std::optional<Vec2> pixels = PngSize(file);
      if (!pixels) continue;
      const float pixelsPerUnit = static_cast<float>(density) / 100;
      picture.renderings.push_back({pixelsPerUnit, file});
      picture.size = {std::round(pixels->x / pixelsPerUnit), std::round(pixels->y / pixelsPerUnit)};
    }
  }
  return picture.renderings.empty() ? nullptr : &picture;
}

const Sprite* Resources::LoadSprite(const std::string& path) {
  const Picture* picture = LoadPicture(path);
  if (!picture) return nullptr;
  const Sprite whole{fs::path(path).filename(), picture, {{}, picture->size}};
  // A second call gets the sprite of the first, so a path has one address for good.
  return &sprites_.try_emplace(path, whole).first->second;
}

std::vector<const Sprite*> Resources::LoadSheet(const std::string& path) {
  const auto [entry, isNew] = sheets_.try_emplace(path);
  const Picture* picture = LoadPicture(path);
  pugi::xml_document index;
  // A missing index reads as an empty text, which does not parse, and the sheet stays empty.
  if (isNew && picture && index.load_string(LoadText("pictures/" + path).value_or("").c_str())) {
    for (const pugi::xml_node cell : index.child("sheet").children("sprite")) {
      const auto number = [&cell](const char* name) { return cell.attribute(name).as_float(); };
      const Vec2 corner{number("x"), number("y")};
      const Vec2 size{number("width"), number("height")};
      entry->second.push_back({cell.attribute("name").value(), picture, {corner, corner + size}});
    }
  }
  return PointersTo(entry->second);
}

std::vector<const AudioClip*> Resources::LoadClips(const std::string& folder) {
  const auto [entry, isNew] = clips_.try_emplace(folder);
  if (isNew) {
    std::error_code ignored;
    // With an error code, a folder that cannot be opened gives an empty iteration instead of an
    // exception.
    for (const fs::path& file : fs::directory_iterator(folder_ / folder, ignored)) {
      if (file.extension() != ".ogg") continue;
      if (const std::optional<float> seconds = OggSeconds(file)) {
        entry->second.push_back({file.stem(), file, *seconds});
      } else {
        Log::Error("{} is not an Ogg Vorbis clip.", file.string());
      }
    }
    // The file system lists files in no particular order; sorting makes it the same everywhere.
    std::ranges::sort(entry->second, {}, &AudioClip::name);
  }
  return PointersTo(entry->second);
}

Font* Resources::LoadFont(const std::string& path) {
  const auto [entry, isNew] = fonts_.try_emplace(path);
  if (isNew) {
    const fs::path file = folder_ / (path + ".ttf");
    entry->second = Font::Open(file);
    // The null font stays in the map, so this is logged once per path.
    if (!entry->second) Log::Error("Cannot load the font {}.", file.string());
  }
  return entry->second.get();
}

}  // namespace engine
