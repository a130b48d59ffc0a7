#pragma once

#include <filesystem>

#include "core/Prelude.h"

namespace checkout {

/// The screenshot generator: captures each view in every language and at every size, as
/// Capturas/<language>/<view>_<width>x<height>.png in the data folder.
class GeneradorCapturas : public Component {
 public:
  struct Resolucion {
    int ancho;
    int alto;
  };
  enum class Estado { kCapturando, kTerminado, kFallido };

  /// Not read.
  Nucleo* nucleo = nullptr;
  /// The views, which begin hidden.
  std::vector<Node*> Capturas;
  std::vector<Resolucion> resoluciones{{2208, 1242}, {2796, 1290}, {2732, 2048}};
  std::filesystem::path rutaCarpeta;

  /// The run stops at the first file or folder that it cannot write.
  Estado GetEstado() const { return estado; }

 private:
  void OnStart() override;
  Sequence CapturarTodas();
  bool CrearCarpeta(const std::filesystem::path& carpeta);
  bool Capturar(const std::filesystem::path& archivo);

  Estado estado = Estado::kCapturando;
};

}  // namespace checkout
