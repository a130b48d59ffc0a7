/*
 * Lets a printed sticker be dragged from its slot and dropped on goods or in the bin. The start of
 * a drag checks the scale's state and alone sets siendoArrastrado, without which the later steps
 * do nothing. During a drag the mask and the slot's fades are off and the bin slides in. The end
 * of the drag asks SoltarEn for a taker, and a sticker that is still active returns to its place.
 */
#include "counter/TicketArrastrable.h"

#include "core/Nucleo.h"
#include "counter/Bascula.h"
#include "counter/Marcadores.h"

namespace checkout {

void TicketArrastrable::OnCreate() {
  rectTransform = &GetNode();
  canvas = GetNode().GetInParents<Canvas>();
  canvasGroup = GetNode().Get<CanvasGroup>();
  originalParent = GetNode().Parent();
  uiMask = originalParent->GetInParents<Mask>();
  if (uiMask) uiMask->SetEnabled(true);
}

void TicketArrastrable::AgregarProducto(const std::string& nombre) {
  // The adding happens among the log's arguments, so removing this line would lose the product as
  // well as the message.
  Log::Info("✅ Se ha añadido {} al ticket. Total: {} unidades.", nombre, productos.Agregar(nombre));
}

void TicketArrastrable::EmpezarArrastre(PointerEvent& eventData) {
  startPosition = rectTransform->position;
  if (bascula->esperandoTotal) {
    Log::Warning("⚠ No puedes arrastrar el ticket mientras se espera el precio.");
    bascula->nucleo->marcadores->Activar("Pantalla");
  } else if (!EnLaRanura()) {
    Log::Warning("⚠ Este ticket ya ha sido pegado a un producto y no se puede mover.");
  } else if (bascula->Imprimiendo()) {
    Log::Warning("⏳ No puedes arrastrar el ticket mientras se imprime.");
  } else {
    siendoArrastrado = true;
    // Keeps the point that was grabbed under the pointer. With the pivot at (90, 70) and the
    // pointer at (100, 50) the offset is (-10, 20), so the sticker does not jump.
    offset = rectTransform->WorldPosition() - eventData.position;
    canvasGroup->takesHits = false;
    Despegar(true);
    MostrarPapelera();
  }
}

void TicketArrastrable::Arrastrar(const PointerEvent& eventData) {
  if (siendoArrastrado && canvas) rectTransform->SetWorldPosition(eventData.position + offset);
}

void TicketArrastrable::TerminarArrastre(const PointerEvent& eventData) {
  // Clears the flag as it tests it, so the end of a refused drag changes nothing.
  if (!std::exchange(siendoArrastrado, false)) return;
  canvasGroup->alpha = 1;
  canvasGroup->takesHits = true;
  if (!SoltarEn(eventData.position)) {
    Log::Warning("⚠ No se detectó un Item válido, devolviendo el ticket a su posición original.");
  }
  // Neither stuck nor destroyed.
  if (IsActive()) {
    rectTransform->position = startPosition;
    Despegar(false);
  }
  OcultarPapelera();
}

bool TicketArrastrable::SoltarEn(Vec2 punto) {
  // The first hit that has an Item or is the bin ends the search; other hits are logged and passed
  // over.
  for (const Node* tocado : GetWorld().GetPointer().RayCast(punto)) {
    if (Item* item = tocado->Get<Item>()) {
      bascula->AplicarTicket(*item, GetNode());
      return true;
    }
    Log::Info("toco con {}", tocado->name);
    if (tocado->name == "papelera") {
      bascula->BorrarTicket(GetNode());
      return true;
    }
  }
  return false;
}

void TicketArrastrable::Despegar(bool despegado) {
  bascula->ticketFades->SetActive(!despegado);
  if (uiMask) uiMask->SetEnabled(!despegado);
}

void TicketArrastrable::MostrarPapelera() {
  if (bascula->esperandoPegar || papeleraVisible) return;
  bascula->papelera->Show();
  DeslizarPapelera(0, EaseOutCubic, nullptr);
  papeleraVisible = true;
}

void TicketArrastrable::OcultarPapelera() {
  // If esperandoPegar has become true since the bin was shown, the bin stays up and
  // papeleraVisible stays true.
  if (bascula->esperandoPegar || !papeleraVisible) return;
  // The slide may well outlive this sticker.
  DeslizarPapelera(kPapeleraOculta, EaseInCubic, [bin = bascula->papelera] { bin->Hide(); });
  papeleraVisible = false;
}

void TicketArrastrable::DeslizarPapelera(float altura, Curve curva,
                                         std::function<void()> alLlegar) {
  constexpr float kSegundos = 0.3f;
  Tweens& tweens = GetWorld().GetTweens();
  // Two slides at once would both write the bin's height. A cancelled slide does not call
  // alLlegar, so a bin that is called back on its way out is not hidden afterwards.
  if (papeleraTween.Running()) tweens.Cancel(*bascula->papelera);
  papeleraTween =
      tweens.SlideY(*bascula->papelera, altura, kSegundos, std::move(curva), std::move(alLlegar));
}

}  // namespace checkout
