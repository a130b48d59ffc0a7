#pragma once

#include "core/Prelude.h"

namespace checkout {

/// Shows a material in see-through pink while the scene is being worked on, and hides it in play.
class ColorDebug : public Component {
 public:
  std::shared_ptr<Material> targetMaterial;

  void OnValidate() override {
    if (!GetWorld().IsPlaying() && targetMaterial) SetMaterialEditorColor();
  }

 private:
  void OnStart() override {
    if (targetMaterial) {
      SetMaterialTransparent();
    } else {
      Log::Error("❌ No se asignó un Material en el Inspector.");
    }
  }

  void SetMaterialTransparent() { targetMaterial->MainColor().a = 0; }
  void SetMaterialEditorColor() { targetMaterial->MainColor() = {1, 0.3f, 0.6f, 0.4f}; }
};

}  // namespace checkout
