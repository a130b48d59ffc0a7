/*
 * Takes a picture of each view for every pairing of size and language, in one sequence that waits
 * for the screen between steps. A folder or picture that cannot be written sets the failed state
 * and ends the sequence at once, so the finished state means that every picture was written.
 */
#include "tools/GeneradorCapturas.h"

#include "localisation/LocalizationManager.h"

namespace checkout {

void GeneradorCapturas::OnStart() {
  rutaCarpeta = GetWorld().platform.device.DataFolder() / "Capturas";
  if (CrearCarpeta(rutaCarpeta)) Launch(CapturarTodas());
}

Sequence GeneradorCapturas::CapturarTodas() {
  constexpr float kTrasCambiarDeTamaño = 1;
  constexpr float kTrasCadaVista = 0.5f;

  for (const Resolucion resolucion : resoluciones) {
    GetWorld().platform.screen.SetResolution(resolucion.ancho, resolucion.alto);
    co_await Seconds(kTrasCambiarDeTamaño);

    for (const std::string& idioma : LocalizationManager::Instance->supportedLanguages) {
      LocalizationManager::Instance->LoadLanguage(idioma);
      // The same folder is asked for again at each size. One that exists already is no error to
      // create_directories, so the later sizes just add their files to it.
      if (!CrearCarpeta(rutaCarpeta / idioma)) co_return;

      for (Node* vista : Capturas) {
        vista->Show();
        // The view was shown only now, so the frame has to run to its end before the world is
        // drawn for the picture.
        co_await EndOfFrame();
        const std::string archivo =
            fmt::format("{}_{}x{}.png", vista->name, resolucion.ancho, resolucion.alto);
        if (!Capturar(rutaCarpeta / idioma / archivo)) co_return;
        co_await Seconds(kTrasCadaVista);
        vista->Hide();
      }
    }
  }
  estado = Estado::kTerminado;
}

bool GeneradorCapturas::CrearCarpeta(const std::filesystem::path& carpeta) {
  std::error_code error;
  create_directories(carpeta, error);
  if (!error) return true;
  Log::Error("Cannot make the folder {}: {}.", carpeta.string(), error.message());
  estado = Estado::kFallido;
  return false;
}

bool GeneradorCapturas::Capturar(const std::filesystem::path& archivo) {
  DrawList fotograma;
  DrawWorld(GetWorld(), fotograma);
  if (GetWorld().platform.screen.Capture(fotograma, archivo)) return true;
  estado = Estado::kFallido;
  return false;
}

}  // namespace checkout
