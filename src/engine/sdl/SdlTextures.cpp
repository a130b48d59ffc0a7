/*
 * Turns pictures and letters into textures on first use, and answers with a texture and the part
 * of it to copy. Each rendering of a picture has a texture to itself, while letters of all fonts
 * and sizes share one atlas. Cutouts only borrow their texture: Clear destroys it, and a later
 * letter may start the atlas again and overwrite an earlier one's place. A cutout should therefore
 * be drawn before the next is asked for.
 */
#include "engine/sdl/SdlTextures.h"

#include <SDL_image.h>

#include <span>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr Uint32 kColorBits = 0x00ffffff;
constexpr int kAlphaShift = 24;
constexpr int kAtlasSide = 1024;

/// Gives each clear pixel the colour of a neighbour that shows. Filtering blends the two, and
/// would otherwise draw a dark fringe around light shapes.
void BleedColors(SDL_Surface& surface) {
  // Counted in pixels, not bytes, and taken from the pitch because rows may be padded.
  const auto stride = static_cast<size_t>(surface.pitch) / sizeof(Uint32);
  const std::span pixels(static_cast<Uint32*>(surface.pixels),
                         stride * static_cast<size_t>(surface.h));
  for (size_t i = 0; i < pixels.size(); ++i) {
    // Alpha is the top byte, so any value above the colour bits belongs to a pixel that shows.
    if (pixels[i] > kColorBits) continue;
    // A neighbour before the first pixel wraps round to far beyond the last.
    for (const size_t neighbour : {i - 1, i + 1, i - stride, i + stride}) {
      if (neighbour >= pixels.size() || pixels[neighbour] <= kColorBits) continue;
      // Alpha stays zero, so a filled pixel does not pass its colour on and the bleeding is one
      // pixel deep.
      pixels[i] = pixels[neighbour] & kColorBits;
      break;
    }
  }
}

}  // namespace

SdlTextures::Cutout SdlTextures::Get(const Patch& patch, float pixelsPerUnit) {
  constexpr float kUnseenStretch = 1.02f;
  const auto& renderings = patch.picture->renderings;
  // The search leaves out the last rendering, which is the answer when none is sharp enough, so
  // the list must not be empty. With renderings of 1, 2 and 4, a request for 2.03 gets 2, since 2
  // * 1.02 is 2.04; 2.1 gets 4, and so does 9.
  const auto& rendering = *std::find_if(renderings.begin(), renderings.end() - 1, [&](auto& one) {
    return one.pixelsPerUnit * kUnseenStretch >= pixelsPerUnit;
  });
  const auto [entry, isNew] = pictures_.try_emplace(&rendering);
  // A failed load is kept as a null texture, so the file is neither tried nor logged again until
  // Clear.
  if (isNew) entry->second = Load(rendering.file);

  const auto pixel = [&rendering](float units) {
    return static_cast<int>(std::lround(units * rendering.pixelsPerUnit));
  };
  const auto& [min, max] = patch.region;
  return {entry->second.get(),
          {pixel(min.x), pixel(min.y), pixel(max.x) - pixel(min.x), pixel(max.y) - pixel(min.y)}};
}

SdlPtr<SDL_Texture> SdlTextures::Load(const std::filesystem::path& file) {
  SdlPtr<SDL_Surface> surface(IMG_Load(file.c_str()));
  // BleedColors reads 32-bit pixels with alpha on top; surfaces of another layout are left as they
  // are.
  if (surface && surface->format->Amask == ~kColorBits) BleedColors(*surface);
  SdlPtr<SDL_Texture> texture(surface ? SDL_CreateTextureFromSurface(&renderer_, surface.get())
                                      : nullptr);
  if (!texture) Log::Error("Cannot load {}: {}", file.string(), SDL_GetError());
  return texture;
}

SdlTextures::Cutout SdlTextures::Get(const Glyph& glyph, float pixelsPerEm) {
  constexpr float kSizesPerPixel = 4;
  // Sizes are rounded to quarter pixels so that near ones share a bitmap: 30.1 gives 120, which is
  // rasterised at 30.
  const long size = std::lround(pixelsPerEm * kSizesPerPixel);
  const std::tuple key{glyph.font, glyph.letter, size};
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;

  const Font::Bitmap bitmap =
      glyph.font->Rasterise(glyph.letter, static_cast<float>(size) / kSizesPerPixel);
  const std::optional<SDL_Point> corner =
      bitmap.coverage.empty() ? std::nullopt : Reserve(bitmap.width, bitmap.height);
  // Blank letters and those too large for the atlas are remembered as well, to save rasterising
  // them again.
  if (!corner) return glyphs_[key] = {};

  std::vector<Uint32> white;
  white.reserve(bitmap.coverage.size());
  for (const Uint32 coverage : bitmap.coverage) {
    // White with the coverage as alpha, so that the tint alone gives the colour: 0x80 becomes
    // 0x80ffffff.
    white.push_back(coverage << kAlphaShift | kColorBits);
  }
  const SDL_Rect pixels{corner->x, corner->y, bitmap.width, bitmap.height};
  SDL_UpdateTexture(atlas_.get(), &pixels, white.data(), bitmap.width * int{sizeof(Uint32)});
  return glyphs_[key] = {atlas_.get(), pixels, {bitmap.left, -bitmap.top}};
}

std::optional<SDL_Point> SdlTextures::Reserve(int width, int height) {
  if (width > kAtlasSide || height > kAtlasSide) return std::nullopt;
  if (!atlas_) {
    atlas_.reset(SDL_CreateTexture(&renderer_, kPixelFormat, SDL_TEXTUREACCESS_STATIC, kAtlasSide,
                                   kAtlasSide));
    SDL_SetTextureBlendMode(atlas_.get(), SDL_BLENDMODE_BLEND);
    // Letters are drawn pixel for pixel, so they need no filter and no gap between them.
    SDL_SetTextureScaleMode(atlas_.get(), SDL_ScaleModeNearest);
  }
  // With the cursor at x = 1000, a letter 30 wide does not fit in 1024, so it starts a new row
  // below the tallest letter of this one.
  if (cursor_.x + width > kAtlasSide) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
  if (cursor_.y + height > kAtlasSide) {
    // The known letters are about to be overwritten, so they must be forgotten along with their
    // places.
    glyphs_.clear();
    cursor_ = {};
    rowHeight_ = 0;
  }
  rowHeight_ = std::max(rowHeight_, height);
  return std::exchange(cursor_, {cursor_.x + width, cursor_.y});
}

void SdlTextures::Clear() {
  pictures_.clear();
  // Has to go together with the atlas, which these cutouts point to.
  glyphs_.clear();
  atlas_.reset();
}

}  // namespace engine
