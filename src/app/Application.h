/*
 * Describes the application once, for the game, the screenshot tool and the benchmarks.
 */
#pragma once

#include "engine/sdl/SdlPlatform.h"

namespace checkout {

inline const engine::Application kApplication{
    .title = "Little Checkout", .id = "little-checkout", .icon = "icon"};

}  // namespace checkout
