#pragma once

#include "core/Prelude.h"
#include "engine/Canvas.h"

namespace checkout {

/// Something that the player can drag. Moving and dropping must do nothing unless the drag's begin
/// was accepted, since whatever refused it may have changed by then.
class Arrastrable : public Component, public DragHandler {
 public:
  virtual void EmpezarArrastre(PointerEvent& eventData) = 0;
  virtual void Arrastrar(const PointerEvent& eventData) = 0;
  virtual void TerminarArrastre(const PointerEvent& eventData) = 0;

 private:
  void OnDragBegin(PointerEvent& event) final { EmpezarArrastre(event); }
  void OnDrag(const PointerEvent& event) final { Arrastrar(event); }
  void OnDragEnd(const PointerEvent& event) final { TerminarArrastre(event); }
};

}  // namespace checkout
