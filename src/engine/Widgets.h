#pragma once

#include <functional>
#include <vector>

#include "engine/Pointer.h"
#include "engine/Resources.h"

namespace engine {

/// Calls its listeners when clicked, and shows its state on its node's image.
class Button : public Component, public PressHandler {
 public:
  const Sprite* pressedSprite = nullptr;
  const Sprite* disabledSprite = nullptr;
  /// What is written on the button: it sinks when the button is pressed, and pales when the
  /// button is disabled if it has a canvas group.
  Node* face = nullptr;
  float faceTravel = 0;

  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);

 private:
  void OnPress(const PointerEvent&) override { SetPressed(interactable_); }
  void OnRelease() override { SetPressed(false); }
  void OnClick() override;
  void OnDisable() override { SetPressed(false); }
  void OnCopied(const Relink& relink) override { face = relink(face); }
  void SetPressed(bool pressed);

  std::vector<std::function<void()>> listeners_;
  bool interactable_ = true;
  bool pressed_ = false;
};

/// A switch that a click flips.
class Toggle : public Component, public PressHandler {
 public:
  bool isOn = false;

 private:
  void OnClick() override { isOn = !isOn; }
};

/// Picks a value by a position along its node's width.
class Slider : public Component, public PressHandler, public DragHandler {
 public:
  /// A child that is kept at the value's position.
  Node* knob = nullptr;
  bool wholeNumbers = false;

  void SetRange(float min, float max);
  float Value() const { return value_; }
  /// Tells the listeners if the value changes.
  void SetValue(float value);
  void AddListener(std::function<void(float)> listener) {
    listeners_.push_back(std::move(listener));
  }

 private:
  void OnPress(const PointerEvent& event) override { OnDrag(event); }
  void OnDragBegin(PointerEvent&) override {}
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent&) override {}
  void OnCopied(const Relink& relink) override { knob = relink(knob); }

  std::vector<std::function<void(float)>> listeners_;
  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
};

}  // namespace engine
