#pragma once

#include "core/Prelude.h"
#include "engine/Canvas.h"

namespace checkout {

/// Scales the game area, once, so that its whole width shows on a screen of any shape.
class DynamicCanvasScaler : public Component {
 public:
  CanvasScaler* canvasScalerMenu = nullptr;
  CanvasScaler* canvasScalerGame = nullptr;
  Node* TodoGame = nullptr;

  void AdjustScale() {
    constexpr float kWidescreen = 1.7777778f;
    constexpr float kScaleOnWidescreen = 0.8f;
    canvasScalerMenu->matchWidthOrHeight = 1;
    canvasScalerGame->matchWidthOrHeight = 1;
    const Vec2 safe = GetWorld().platform.screen.SafeArea().Size();
    const float scale = safe.x / safe.y / kWidescreen * kScaleOnWidescreen;
    TodoGame->scale = {scale, scale};
  }

 private:
  void OnStart() override { AdjustScale(); }
};

}  // namespace checkout
