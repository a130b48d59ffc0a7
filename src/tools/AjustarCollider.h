#pragma once

#include "core/Prelude.h"
#include "engine/BoxCollider.h"

namespace checkout {

/// Gives its node's collider the size of the node. The box lies on the node's rectangle only when
/// the pivot is the bottom right corner, (1, 0).
class AjustarCollider : public Component {
 public:
  void OnValidate() override { AjustarTamañoYPosicion(); }

 private:
  void OnStart() override { AjustarTamañoYPosicion(); }

  void AjustarTamañoYPosicion() {
    BoxCollider& collider = *GetNode().Get<BoxCollider>();
    collider.size = GetNode().LocalRect().Size();
    collider.offset = (GetNode().pivot + Vec2{-1.5f, 0.5f}) * collider.size;
  }
};

}  // namespace checkout
