#pragma once

#include "core/Prelude.h"

namespace checkout {

/// The markers that blink at the station where the player has to act next.
class Marcadores : public Component {
 public:
  std::vector<Node*> GoMarcadores;

  /// Puts out whichever marker is blinking.
  void IniciarDia() { Apagar(); }
  /// Blinks the marker of that name, in place of any other.
  void Activar(const std::string& name);
  static Sequence AnimarMarcador(Node* marcador);

 private:
  void Apagar();

  SequenceHandle secuenciaActual;
};

}  // namespace checkout
