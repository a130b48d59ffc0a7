/*
 * Measures and draws the letters of one FreeType face. Advance works in unscaled font units, so
 * the pixel size that Rasterise sets on the shared face does not affect it.
 */
#include "engine/Font.h"

#include <ft2build.h>

#include <cmath>
#include FT_FREETYPE_H

namespace engine {

struct Font::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

Font::Font() : face_(std::make_unique<Face>()) {}

// Closing the library also frees the face that was opened from it.
Font::~Font() { FT_Done_FreeType(face_->library); }

std::unique_ptr<Font> Font::Open(const std::filesystem::path& file) {
  std::unique_ptr<Font> font(new Font);
  auto& [library, face] = *font->face_;
  if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, file.c_str(), 0, &face) != 0) {
    return nullptr;
  }
  return font;
}

bool Font::Has(char32_t letter) const { return FT_Get_Char_Index(face_->face, letter) != 0; }

float Font::Advance(char32_t letter) {
  // Finds or inserts in one lookup. A letter that fails to load keeps an advance of 0 and is not
  // tried again.
  const auto [entry, isNew] = advances_.try_emplace(letter, 0.0f);
  FT_Face face = face_->face;
  if (isNew && FT_Load_Char(face, letter, FT_LOAD_NO_SCALE) == 0) {
    entry->second =
        static_cast<float>(face->glyph->advance.x) / static_cast<float>(face->units_per_EM);
  }
  return entry->second;
}

Font::Bitmap Font::Rasterise(char32_t letter, float pixelsPerEm) {
  constexpr float kSubPixels = 64;
  FT_Face face = face_->face;
  // FreeType counts sizes in 64ths of a point, and a resolution of 0 means 72 dpi, where a point
  // is a pixel: 24 pixels become 1536.
  if (FT_Set_Char_Size(face, 0, std::lround(pixelsPerEm * kSubPixels), 0, 0) != 0 ||
      FT_Load_Char(face, letter, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) {
    return {};
  }
  const FT_Bitmap& source = face->glyph->bitmap;
  Bitmap bitmap{face->glyph->bitmap_left,
                face->glyph->bitmap_top,
                static_cast<int>(source.width),
                static_cast<int>(source.rows),
                {}};
  for (std::ptrdiff_t y = 0; y < bitmap.height; ++y) {
    // Rows lie pitch bytes apart, which may be more than the width, so each is copied alone to
    // leave out the padding.
    const std::uint8_t* row = source.buffer + y * source.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
  }
  return bitmap;
}

}  // namespace engine
