#pragma once

#include <array>
#include <span>

#include "engine/Platform.h"
#include "engine/sdl/SdlTextures.h"

namespace engine {

/// Takes screen pixels (y up) to those of an output (y down) that shows the screen as large as it
/// can, in its middle and in its own shape.
Transform FitScreen(Vec2 screenSize, Vec2 outputSize);

/// Draws frames in a window or into a file, on the GPU if there is one.
class SdlRenderer : public Screen {
 public:
  /// Throws if the window cannot be drawn in at all.
  explicit SdlRenderer(SDL_Window& window);

  void Present(const DrawList& frame);
  bool Capture(const DrawList& frame, const std::filesystem::path& file) override;
  /// For when the graphics device has lost what it was given.
  void ForgetTextures();

 private:
  /// Draws on the current target.
  void Draw(const DrawList& frame, Vec2 outputSize);
  void DrawBlurred(const DrawList& frame, const Transform& toOutput);
  /// `sharpness` is the scale that pictures and letters are picked for.
  void DrawQuads(std::span<const Quad> quads, const Transform& toOutput, float sharpness);
  void DrawQuad(const Quad& quad, const Transform& toOutput, float sharpness);
  SdlPtr<SDL_Texture> MakeTarget(Vec2 size);

  SdlPtr<SDL_Renderer> renderer_;
  bool software_;
  SdlTextures textures_;
  /// Each half the size of the one before: going down and up again through them blurs.
  std::array<SdlPtr<SDL_Texture>, 4> blurSteps_;
};

}  // namespace engine
