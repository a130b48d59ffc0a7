#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

/// A typeface. It needs no window, so text is laid out the same in tests as on screen.
class Font {
 public:
  /// A letter's coverage, row by row, and the place of its top left corner from the pen.
  struct Bitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
  };

  /// Null if the file holds no font.
  static std::unique_ptr<Font> Open(const std::filesystem::path& file);
  ~Font();

  bool Has(char32_t letter) const;
  /// How far the pen moves, in ems.
  float Advance(char32_t letter);
  Bitmap Rasterise(char32_t letter, float pixelsPerEm);

 private:
  struct Face;
  Font();

  std::unique_ptr<Face> face_;
  std::unordered_map<char32_t, float> advances_;
};

}  // namespace engine
