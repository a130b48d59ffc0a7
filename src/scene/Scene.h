#pragma once

#include "core/Nucleo.h"

namespace checkout {

class GeneradorCapturas;

/// Builds the game's one scene in an empty world, and returns its hub.
Nucleo& BuildScene(World& world);

/// Adds the screenshot generator and its views to the scene. It sets to work in the first frame.
GeneradorCapturas& AddScreenshots(Nucleo& nucleo);

}  // namespace checkout
