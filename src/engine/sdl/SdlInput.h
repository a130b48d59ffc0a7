#pragma once

#include <SDL.h>

#include <optional>

#include "engine/Pointer.h"

namespace engine {

/// Makes one pointer out of the mouse and any number of fingers: whichever goes down first holds
/// it until it lifts, and the others are ignored.
class SdlInput {
 public:
  /// `windowSize` is in the units of mouse events; the screen is fitted into the window's middle.
  std::optional<PointerInput> Translate(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize);

 private:
  struct Holder {
    SDL_TouchID device;
    SDL_FingerID finger;
    friend bool operator==(Holder, Holder) = default;
  };

  /// Whether this is the pointer's own doing. Keeps track of who holds it.
  bool Admit(Holder who, PointerInput::Kind kind);

  std::optional<Holder> holder_;
};

}  // namespace engine
