#pragma once

#include "core/Arrastrable.h"

namespace checkout {

/// Lets the pointer drag any element anywhere. It stays where it is dropped.
class DragHandler_out : public Arrastrable {
 public:
  /// Where the last drag began.
  Vec2 startPosition;
  Node* dragRectTransform = nullptr;
  Canvas* canvas = nullptr;

  void EmpezarArrastre(PointerEvent&) override { startPosition = dragRectTransform->position; }
  void Arrastrar(const PointerEvent& eventData) override {
    if (!canvas) return;
    dragRectTransform->position =
        dragRectTransform->position + eventData.delta / canvas->ScaleFactor();
  }
  void TerminarArrastre(const PointerEvent&) override {}

 private:
  void OnCreate() override {
    dragRectTransform = &GetNode();
    canvas = GetNode().GetInParents<Canvas>();
  }
};

}  // namespace checkout
