/*
 * Draws a frame, which is a list of quads, either in the window or on an offscreen texture whose
 * pixels go to a PNG file. Present and Capture differ in target and size, and both hand over to
 * Draw, which fits the screen into the output and draws in list order. The leading quads can be
 * shown sharp, blurred or as a mix of both, and the rest lie sharp on top. Target, clip and tints
 * are lasting SDL state, so whoever changes the target or clip puts it back, and tints are set
 * afresh for each copy.
 */
#include "engine/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Halves without a remainder through the four steps: 640x384, 320x192, 160x96, 80x48.
constexpr Vec2 kFirstBlurStep{640, 384};
/// The bars beside a picture that does not fill the window.
constexpr Color kBars = Color::Hex(0x2a2136);

// Clamped first, because a float outside the range of Uint8 has no defined conversion. 0.5 gives
// 127.5, which rounds to 128.
Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255)); }

int Pixel(float coordinate) { return static_cast<int>(std::lround(coordinate)); }

SDL_FRect Exact(const Rect& area, const Transform& toOutput) {
  const auto [bottomLeft, topRight] = toOutput.Apply(area);
  // The y axis is flipped on the way, so the top edge has the smaller y and the height is bottom
  // minus top.
  return {bottomLeft.x, topRight.y, topRight.x - bottomLeft.x, bottomLeft.y - topRight.y};
}

/// Rounds edges, not sizes, so that rectangles which touch still do.
SDL_Rect Snapped(const Rect& area, const Transform& toOutput) {
  const auto [bottomLeft, topRight] = toOutput.Apply(area);
  // Areas from 0 to 10.4 and from 10.4 to 20.8 become 0 to 10 and 10 to 21, with widths 10 and 11
  // and no gap.
  const SDL_Point corner{Pixel(bottomLeft.x), Pixel(topRight.y)};
  return {corner.x, corner.y, Pixel(topRight.x) - corner.x, Pixel(bottomLeft.y) - corner.y};
}

void SetDrawColor(SDL_Renderer* renderer, Color color) {
  SDL_SetRenderDrawColor(renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
}

// The tint stays on the texture, which many quads may share, so it has to be set before every
// copy.
SDL_Texture* Tinted(SDL_Texture* texture, Color color) {
  SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
  SDL_SetTextureAlphaMod(texture, Byte(color.a));
  return texture;
}

SdlPtr<SDL_Renderer> OpenRenderer(SDL_Window& window) {
  constexpr Uint32 kOnTheGpu =
      SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE;
  SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(&window, -1, kOnTheGpu));
  if (!renderer) {
    Log::Info("No GPU renderer ({}); drawing in software.", SDL_GetError());
    renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
  }
  if (!renderer) throw std::runtime_error(fmt::format("Cannot draw: {}", SDL_GetError()));
  // Applies to filled rectangles only, whose alpha would otherwise be ignored. Textures carry a
  // blend mode of their own.
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
  return renderer;
}

bool IsSoftware(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// In memory first: SDL_image does not report a write to a file that fails half way.
std::optional<std::string> EncodePng(SDL_Surface& surface) {
  constexpr size_t kRoomForHeaders = 1 << 16;
  // The memory stream cannot grow, and pixels that do not compress make a PNG larger than the raw
  // data, hence an eighth more plus the headers.
  std::string png(static_cast<size_t>(surface.pitch * surface.h) * 9 / 8 + kRoomForHeaders, '\0');
  SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  const bool encoded = IMG_SavePNG_RW(&surface, stream, 0) == 0;
  // The stream's position is the number of bytes written, so it must be read before the stream is
  // closed.
  png.resize(static_cast<size_t>(SDL_RWtell(stream)));
  SDL_RWclose(stream);
  if (!encoded) return std::nullopt;
  return png;
}

}  // namespace

Transform FitScreen(Vec2 screenSize, Vec2 outputSize) {
  // The tighter side sets the scale. A 200x100 screen in a 1000x1000 output gets scale 5 and bars
  // of 250 above and below; y = 0 lands on 750 and y = 100 on 250.
  const float scale = std::min(outputSize.x / screenSize.x, outputSize.y / screenSize.y);
  const Vec2 bars = (outputSize - screenSize * scale) / 2;
  return {{bars.x, outputSize.y - bars.y}, {scale, -scale}};
}

// The order of the members matters: the renderer is made first, for the others to use, and goes
// last, after the textures that belong to it.
SdlRenderer::SdlRenderer(SDL_Window& window)
    : renderer_(OpenRenderer(window)), software_(IsSoftware(*renderer_)), textures_(*renderer_) {}

void SdlRenderer::Present(const DrawList& frame) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  Draw(frame, {static_cast<float>(width), static_cast<float>(height)});
  SDL_RenderPresent(renderer_.get());
}

bool SdlRenderer::Capture(const DrawList& frame, const std::filesystem::path& file) {
  // Drawn at the frame's own size, so the scale is 1 and there are no bars, whatever the size of
  // the window.
  const Vec2 size = frame.screenSize;
  const SdlPtr<SDL_Texture> target = MakeTarget(size);
  const SdlPtr<SDL_Surface> pixels(
      SDL_CreateRGBSurfaceWithFormat(0, Pixel(size.x), Pixel(size.y), 0, SDL_PIXELFORMAT_RGB24));
  std::optional<std::string> png;
  if (target && pixels && SDL_SetRenderTarget(renderer_.get(), target.get()) == 0) {
    Draw(frame, size);
    // Reads from the current target, so it has to come before the window is made the target again.
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, pixels->pixels,
                             pixels->pitch) == 0) {
      png = EncodePng(*pixels);
    }
    SDL_SetRenderTarget(renderer_.get(), nullptr);
  }
  if (!png) {
    Log::Error("Cannot capture {}: {}", file.string(), SDL_GetError());
    return false;
  }
  const std::error_code error = ReplaceFile(file, *png);
  if (error) Log::Error("Cannot write {}: {}.", file.string(), error.message());
  return !error;
}

void SdlRenderer::ForgetTextures() {
  textures_.Clear();
  blurSteps_ = {};
}

void SdlRenderer::Draw(const DrawList& frame, Vec2 outputSize) {
  const Transform toOutput = FitScreen(frame.screenSize, outputSize);
  const std::span quads = frame.quads;
  SetDrawColor(renderer_.get(), kBars);
  SDL_RenderClear(renderer_.get());

  // At weight 0.25 the sharp quads are drawn and the blurred copy is laid over them at a quarter
  // of full opacity. At 0 the blur is skipped, and at 1 the sharp pass is.
  if (frame.blurWeight < 1) DrawQuads(quads.first(frame.blurredQuads), toOutput, toOutput.scale.x);
  if (frame.blurWeight > 0) DrawBlurred(frame, toOutput);
  DrawQuads(quads.subspan(frame.blurredQuads), toOutput, toOutput.scale.x);
}

void SdlRenderer::DrawBlurred(const DrawList& frame, const Transform& toOutput) {
  SDL_Renderer* renderer = renderer_.get();
  // Null for the window, but a texture during a capture, so it is remembered rather than assumed.
  SDL_Texture* output = SDL_GetRenderTarget(renderer);
  Vec2 size = kFirstBlurStep;
  for (SdlPtr<SDL_Texture>& step : blurSteps_) {
    if (!step) step = MakeTarget(size);
    // Leaves while the output is still the target, so Draw can go on with the remaining quads.
    if (!step) return;
    size = size / 2;
  }

  SDL_SetRenderTarget(renderer, blurSteps_.front().get());
  SDL_RenderClear(renderer);
  // The screen is stretched to fill the step without bars, even if its shape differs. Copying the
  // result over the whole screen area undoes the distortion.
  const Vec2 squeeze = kFirstBlurStep / frame.screenSize;
  // Pictures are picked for the scale of the real output, not the squeezed one, so the sharp and
  // blurred passes use the same renderings.
  DrawQuads(std::span(frame.quads).first(frame.blurredQuads),
            {{0, kFirstBlurStep.y}, {squeeze.x, -squeeze.y}}, toOutput.scale.x);

  const auto resample = [&](size_t from, size_t to) {
    SDL_SetRenderTarget(renderer, blurSteps_[to].get());
    // Without blending, a copy replaces all that the step held before, so no clearing is needed.
    // The white tint undoes the alpha that the previous frame left on step 1.
    SDL_SetTextureBlendMode(blurSteps_[from].get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, Tinted(blurSteps_[from].get(), kWhite), nullptr, nullptr);
  };
  for (size_t i = 1; i < blurSteps_.size(); ++i) resample(i - 1, i);
  // Goes 3 to 2 and 2 to 1, then stops, so the result is in step 1 and not in step 0.
  for (size_t i = blurSteps_.size() - 1; i > 1; --i) resample(i, i - 1);

  SDL_Texture* blurred = Tinted(blurSteps_[1].get(), kWhite.WithAlpha(frame.blurWeight));
  const SDL_Rect whole = Snapped({{}, frame.screenSize}, toOutput);
  SDL_SetRenderTarget(renderer, output);
  SDL_SetTextureBlendMode(blurred, SDL_BLENDMODE_BLEND);
  SDL_RenderCopy(renderer, blurred, nullptr, &whole);
}

void SdlRenderer::DrawQuads(std::span<const Quad> quads, const Transform& toOutput,
                            float sharpness) {
  for (const Quad& quad : quads) {
    const SDL_Rect clip = Snapped(quad.clip, toOutput);
    // Nothing of the quad would show, and skipping it here also saves loading its texture.
    if (SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    DrawQuad(quad, toOutput, sharpness);
  }
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

void SdlRenderer::DrawQuad(const Quad& quad, const Transform& toOutput, float sharpness) {
  SDL_Renderer* renderer = renderer_.get();
  const SDL_Rect snapped = Snapped(quad.area, toOutput);

  if (const auto* patch = std::get_if<Patch>(&quad.content)) {
    const Vec2 stretch = quad.area.Size() / patch->region.Size();
    // The smaller stretch decides unless the patch names a density. A 100x50 region drawn at
    // 200x200 stretches by 2 and 4, so the density is 2; with a sharpness of 1.5 that asks for 3
    // pixels per unit.
    const float density = patch->density.value_or(std::min(stretch.x, stretch.y));
    const auto cutout = textures_.Get(*patch, density * sharpness);
    if (!cutout.texture) return;
    if (software_) {
      SDL_RenderCopy(renderer, Tinted(cutout.texture, quad.color), &cutout.pixels, &snapped);
    } else {
      // Unrounded edges let a picture move by less than a pixel. In software it gets whole pixels
      // instead.
      const SDL_FRect exact = Exact(quad.area, toOutput);
      SDL_RenderCopyF(renderer, Tinted(cutout.texture, quad.color), &cutout.pixels, &exact);
    }
  } else if (const auto* glyph = std::get_if<Glyph>(&quad.content)) {
    // The height of the area is the em, and the y scale is negative, hence the minus sign.
    const auto cutout = textures_.Get(*glyph, quad.area.Size().y * -toOutput.scale.y);
    if (!cutout.texture) return;
    // The pen stands at the bottom left of the area. The size is the cutout's own, so that the
    // letter is copied pixel for pixel and never scaled.
    const SDL_Rect place{snapped.x + cutout.offset.x, snapped.y + snapped.h + cutout.offset.y,
                         cutout.pixels.w, cutout.pixels.h};
    SDL_RenderCopy(renderer, Tinted(cutout.texture, quad.color), &cutout.pixels, &place);
  } else {
    SetDrawColor(renderer, quad.color);
    SDL_RenderFillRect(renderer, &snapped);
  }
}

// Null if SDL cannot make the texture, which callers must check.
SdlPtr<SDL_Texture> SdlRenderer::MakeTarget(Vec2 size) {
  return SdlPtr<SDL_Texture>(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_TARGET, Pixel(size.x),
                                               Pixel(size.y)));
}

}  // namespace engine
