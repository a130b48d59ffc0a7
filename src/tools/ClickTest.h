#pragma once

#include "core/Prelude.h"

namespace checkout {

/// Logs every press of the pointer.
class ClickTest : public Component {
 private:
  void OnUpdate() override {
    if (GetWorld().GetPointer().WentDownThisFrame()) Log::Info("Clic detectado");
  }
};

}  // namespace checkout
