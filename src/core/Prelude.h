#pragma once

// What every component of the game needs of the engine.

#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Strings.h"
#include "engine/World.h"

namespace checkout {

using namespace engine;

class Nucleo;

}  // namespace checkout
