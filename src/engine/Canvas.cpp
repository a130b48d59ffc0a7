/*
 * Fits a canvas to the screen, narrows the alpha, hits and clip of a branch, and marks which quads
 * to blur.
 */
#include "engine/Canvas.h"

#include "engine/World.h"

namespace engine {

float Canvas::ScaleFactor() const {
  const auto* scaler = GetNode().Get<CanvasScaler>();
  return scaler ? scaler->ScaleFor(GetWorld().Root().size) : 1;
}

void Canvas::Fit() {
  const float factor = ScaleFactor();
  // Dividing the size by the factor and scaling by it cancel out, so the node covers the screen
  // exactly.
  GetNode().size = GetWorld().Root().size / factor;
  GetNode().scale = {factor, factor};
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
  const Vec2 ratio = screenSize / referenceSize;
  // A weighted geometric mean: 3840 x 1080 against 1920 x 1080 at a match of 0.5 gives the root of
  // 2, about 1.41.
  return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

void CanvasGroup::Restrict(Placement& place) const {
  place.alpha *= alpha;
  place.takesHits &= takesHits;
}

void Mask::Restrict(Placement& place) const {
  place.clip = place.clip.Intersection(place.toWorld.Apply(GetNode().LocalRect()));
}

void ScreenBlur::Draw(const Placement&, DrawList& list) {
  if (weight <= 0) return;
  list.blurredQuads = list.quads.size();
  list.blurWeight = weight;
}

}  // namespace engine
