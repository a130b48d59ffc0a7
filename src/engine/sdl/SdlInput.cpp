/*
 * Turns SDL events into pointer input in the game's screen coordinates. Mouse and finger events
 * are reduced to a holder and a point in window units, Admit decides whether that holder owns the
 * pointer, and only then is the point mapped to the screen. Losing the focus or going to the
 * background cancels the press, whoever holds it.
 */
#include "engine/sdl/SdlInput.h"

#include "engine/sdl/SdlRenderer.h"

namespace engine {

using Kind = PointerInput::Kind;

std::optional<PointerInput> SdlInput::Translate(const SDL_Event& event, Vec2 windowSize,
                                                Vec2 screenSize) {
  const auto from = [&](Holder who, Kind kind, Vec2 point) -> std::optional<PointerInput> {
    if (!Admit(who, kind)) return std::nullopt;
    return PointerInput{kind, FitScreen(screenSize, windowSize).Invert(point)};
  };
  const auto fromMouse = [&](Uint32 mouse, Kind kind, int x, int y) {
    // SDL echoes the first finger as a mouse, which would count every tap twice.
    if (mouse == SDL_TOUCH_MOUSEID) return std::optional<PointerInput>();
    return from({SDL_MOUSE_TOUCHID, 0}, kind, {static_cast<float>(x), static_cast<float>(y)});
  };
  const auto fromFinger = [&](Kind kind) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // The opposite echo, a mouse reported as a finger, is dropped too.
    if (touch.touchId == SDL_MOUSE_TOUCHID) return std::optional<PointerInput>();
    // SDL gives finger positions as shares of the window: 0.5 in a window 1280 wide becomes 640.
    return from({touch.touchId, touch.fingerId}, kind, Vec2{touch.x, touch.y} * windowSize);
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return fromMouse(event.button.which,
                       event.type == SDL_MOUSEBUTTONDOWN ? Kind::kDown : Kind::kUp, event.button.x,
                       event.button.y);
    case SDL_MOUSEMOTION:
      return fromMouse(event.motion.which, Kind::kMove, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN:
      return fromFinger(Kind::kDown);
    case SDL_FINGERMOTION:
      return fromFinger(Kind::kMove);
    case SDL_FINGERUP:
      return fromFinger(Kind::kUp);
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return std::nullopt;
      [[fallthrough]];
    case SDL_APP_WILLENTERBACKGROUND:
      // With the holder forgotten, the later lift of that finger or button is ignored, and a new
      // press can take over.
      holder_.reset();
      return PointerInput{Kind::kCancel};
    default:
      return std::nullopt;
  }
}

bool SdlInput::Admit(Holder who, Kind kind) {
  if (!holder_ && kind == Kind::kDown) holder_ = who;
  // An empty holder differs from everyone, so moves without a press are dropped as well.
  if (holder_ != who) return false;
  // Released only after the check, so the holder's own lift is still reported.
  if (kind == Kind::kUp) holder_.reset();
  return true;
}

}  // namespace engine
