/*
 * Builds a world on the platform's services, fills it with the scene and runs it until Run
 * returns.
 */
#include <cstdlib>

#include "app/Application.h"
#include "scene/Scene.h"

using namespace checkout;

int main() {
  return RunApplication(kApplication, [](SdlPlatform& platform) {
    World world(platform.Services());
    BuildScene(world);
    platform.Run(world);
    return EXIT_SUCCESS;
  });
}
