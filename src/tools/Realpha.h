#pragma once

#include "core/Prelude.h"
#include "engine/Widgets.h"

namespace checkout {

/// Turns a button into an invisible touch area that shows its picture only while pressed.
class Realpha : public Component {
 public:
  Image* imageComponent = nullptr;
  Button* buttonComponent = nullptr;

 private:
  void OnStart() override {
    imageComponent = GetNode().Get<Image>();
    buttonComponent = GetNode().Get<Button>();
    if (!imageComponent || !buttonComponent) {
      Log::Error("❌ Se requiere un componente Image y Button en el nodo '{}'.", GetNode().name);
      return;
    }
    buttonComponent->pressedSprite = imageComponent->sprite;
    if (const Sprite* transparent = GetWorld().platform.resources.LoadSprite("pixel_alpha")) {
      imageComponent->sprite = transparent;
    } else {
      Log::Error("❌ No se encontró el sprite 'pixel_alpha' en Resources.");
    }
  }
};

}  // namespace checkout
