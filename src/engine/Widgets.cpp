/*
 * Turns presses, drags and clicks into button states and slider values, and tells the listeners.
 * State changes of a button pass through SetPressed, which moves the face and picks the sprite;
 * those of a slider pass through SetValue, which also places the knob.
 */
#include "engine/Widgets.h"

#include "engine/Canvas.h"
#include "engine/Image.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
  constexpr float kDisabledFaceAlpha = 0.35f;
  interactable_ = interactable;
  // Comes after the flag is set, because SetPressed reads it to choose the sprite.
  SetPressed(false);
  if (auto* group = face ? face->Get<CanvasGroup>() : nullptr) {
    group->alpha = interactable ? 1 : kDisabledFaceAlpha;
  }
}

void Button::OnClick() {
  if (!interactable_) return;
  for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i]();
}

void Button::SetPressed(bool pressed) {
  // Moves the face only on a real change, so repeated releases do not make it drift.
  if (face && pressed != pressed_) face->position.y += pressed ? -faceTravel : faceTravel;
  pressed_ = pressed;
  if (auto* image = GetNode().Get<Image>()) {
    image->overrideSprite = !interactable_ ? disabledSprite : pressed ? pressedSprite : nullptr;
  }
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  SetValue(value_);
}

void Slider::SetValue(float value) {
  value = std::clamp(wholeNumbers ? std::round(value) : value, min_, max_);
  if (knob) {
    const Rect track = GetNode().LocalRect();
    const float share = max_ > min_ ? (value - min_) / (max_ - min_) : 0;
    const float x = Lerp(track.min.x, track.max.x, share);
    knob->SetLocalPosition({x, track.Centre().y});
  }
  // The knob has already moved by now, since SetRange can shift it without changing the value.
  if (std::exchange(value_, value) == value) return;
  for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i](value);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect track = GetNode().WorldRect();
  SetValue(Lerp(min_, max_, (event.position.x - track.min.x) / track.Size().x));
}

}  // namespace engine
