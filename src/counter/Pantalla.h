#pragma once

#include "core/Prelude.h"

namespace checkout {

/// The register's display. Each operation replaces all of its text.
class Pantalla : public Component {
 public:
  /// Not read.
  Nucleo* nucleo = nullptr;
  Label* textoFull = nullptr;

  /// An addition, and the answer typed so far.
  void MostrarTexto(const std::string& suma, const std::string& resultado) {
    textoFull->text = fmt::format("{} <color=green>{}</color>", suma, resultado);
  }

  void MostrarProducto(const std::string& nombreproducto, float precio) {
    MostrarTexto(nombreproducto, fmt::format("{}$", precio));
  }

  void MostrarMensaje(const std::string& mensaje, const std::string& color) {
    textoFull->text = fmt::format("<color={}>{}</color>", color, mensaje);
  }
};

}  // namespace checkout
