#pragma once

#include <map>
#include <optional>
#include <tuple>

#include "engine/DrawList.h"
#include "engine/Resources.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {

/// The textures of pictures and letters, made when they are first drawn.
class SdlTextures {
 public:
  struct Cutout {
    /// Null if there is nothing to draw.
    SDL_Texture* texture = nullptr;
    SDL_Rect pixels{};
    /// For a letter, from the pen to the top left corner, y down.
    SDL_Point offset{};
  };

  explicit SdlTextures(SDL_Renderer& renderer) : renderer_(renderer) {}

  /// From the coarsest rendering that is sharp at this density.
  Cutout Get(const Patch& patch, float pixelsPerUnit);
  /// At the very size asked for.
  Cutout Get(const Glyph& glyph, float pixelsPerEm);
  /// For when the graphics device has lost what it was given.
  void Clear();

 private:
  SdlPtr<SDL_Texture> Load(const std::filesystem::path& file);
  /// Finds room in the atlas, which is filled row by row and begun again when it is full.
  std::optional<SDL_Point> Reserve(int width, int height);

  SDL_Renderer& renderer_;
  std::map<const Picture::Rendering*, SdlPtr<SDL_Texture>> pictures_;
  std::map<std::tuple<Font*, char32_t, long>, Cutout> glyphs_;
  SdlPtr<SDL_Texture> atlas_;
  SDL_Point cursor_{};
  int rowHeight_ = 0;
};

}  // namespace engine
