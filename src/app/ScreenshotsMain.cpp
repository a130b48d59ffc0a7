/*
 * Runs the game's own scene with a screenshot generator added, for as long as the generator is
 * capturing, and turns the state it ends in into the exit code.
 */
#include <cstdlib>

#include "app/Application.h"
#include "scene/Scene.h"
#include "tools/GeneradorCapturas.h"

using namespace checkout;
using Estado = GeneradorCapturas::Estado;

int main() {
  return RunApplication(kApplication, [](SdlPlatform& platform) {
    World world(platform.Services());
    const GeneradorCapturas& generador = AddScreenshots(BuildScene(world));
    platform.Run(world, [&] { return generador.GetEstado() != Estado::kCapturando; });
    // If Run returns while the state is still kCapturando, that counts as a failure too.
    if (generador.GetEstado() != Estado::kTerminado) {
      Log::Error("The screenshots are not complete.");
      return EXIT_FAILURE;
    }
    Log::Info("The screenshots are in {}.", generador.rutaCarpeta.string());
    return EXIT_SUCCESS;
  });
}
