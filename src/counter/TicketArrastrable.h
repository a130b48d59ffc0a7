#pragma once

#include "core/Arrastrable.h"
#include "counter/ListaProductos.h"
#include "engine/Animation.h"

namespace checkout {

class Bascula;

/// The sticker that the scale prints. It can be dragged onto its bag or, if spoiled, to the bin.
class TicketArrastrable : public Arrastrable {
 public:
  /// The bin's height when out of sight.
  static constexpr float kPapeleraOculta = -250;

  /// The scale that made it.
  Bascula* bascula = nullptr;
  /// One piece for each printed line.
  ListaProductos productos;
  // Not read.
  Vec2 dragOffset;
  std::string nombreProducto;
  int unidadesProducto = 0;

  void AgregarProducto(const std::string& nombre);
  ListaProductos ObtenerProductos() const { return productos; }

  void EmpezarArrastre(PointerEvent& eventData) override;
  void Arrastrar(const PointerEvent& eventData) override;
  void TerminarArrastre(const PointerEvent& eventData) override;

 private:
  void OnCreate() override;
  bool EnLaRanura() const { return GetNode().Parent() == originalParent; }
  /// Hands the sticker to the goods or the bin under a point. False if there is neither.
  bool SoltarEn(Vec2 punto);
  /// Switches between lying in the slot and hanging from the pointer.
  void Despegar(bool despegado);
  void MostrarPapelera();
  void OcultarPapelera();
  void DeslizarPapelera(float altura, Curve curva, std::function<void()> alLlegar);

  Node* rectTransform = nullptr;
  Canvas* canvas = nullptr;
  CanvasGroup* canvasGroup = nullptr;
  /// The slot.
  Node* originalParent = nullptr;
  Vec2 startPosition;
  Mask* uiMask = nullptr;
  bool papeleraVisible = false;
  SequenceHandle papeleraTween;
  bool siendoArrastrado = false;
  /// From the pointer to the pivot, during a drag.
  Vec2 offset;
};

}  // namespace checkout
