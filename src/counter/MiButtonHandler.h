#pragma once

#include "counter/CajaRegistradora.h"

namespace checkout {

/// Passes each press on its node to the register, with a position in the money table.
class MiButtonHandler : public Component, public PressHandler {
 public:
  CajaRegistradora* cajaRegistradora = nullptr;
  int indice = 0;

  void Pulsar(const PointerEvent&) { cajaRegistradora->OnButtonClicked(GetNode(), indice); }

 private:
  void OnPress(const PointerEvent& event) override { Pulsar(event); }
};

}  // namespace checkout
