/*
 * Carries one product from the belt past the scanner, with a detour to the scale if it is a bag.
 * MiStart prepares it, then MoverEnCinta advances it each frame unless DebeEsperar holds it back.
 * The flags escaneado, enproceso, enbascula and hasidopesado record its progress, and they decide
 * whether it may move, be scanned or be dragged. Scanning releases it from the first stop and
 * reports to the register and the belt. The game's services are reached through cinta, which must
 * be set before MiStart.
 */
#include "counter/Item.h"

#include <utility>

#include "audio/Sound.h"
#include "core/Nucleo.h"
#include "core/Productos.h"
#include "counter/Bascula.h"
#include "counter/CajaRegistradora.h"
#include "counter/CintaTransportadora.h"
#include "counter/Marcadores.h"
#include "counter/Pantalla.h"
#include "localisation/LocalizationManager.h"
#include "tutorial/Tutorial.h"

namespace checkout {

Nucleo& Item::GetNucleo() const { return *cinta->nucleo; }

void Item::OnCopied(const Relink& relink) {
  // The pointers were set on the template, so each is exchanged for its counterpart in the copy.
  // Otherwise a bag would show and hide the template's layouts.
  for (Node*& contenedor : frutaX) contenedor = relink(contenedor);
}

// Set-up.

void Item::MiStart() {
  constexpr std::string_view kRutaDelArea = "Canvas/Todo/Bascula/Bascula_Bandeja/base";
  rectTransform = &GetNode();
  canvas = GetNode().GetInParents<Canvas>();

  if (requiereBascula) {
    GenerarFrutas();
  } else {
    // A product that is not a bag must have a child of this name. A bag leaves the pointer null,
    // which Escanear checks.
    Goescaneado = GetNode().Find("Escaneado");
    Goescaneado->Hide();
  }

  if (const Node* etiqueta = GetNode().Find("Precio")) textoPrecio = etiqueta->Get<Label>();
  if (!textoPrecio) {
    Log::Error("No se encontró un Label llamado 'Precio' en el objeto: {}", nombre);
  }

  // Without this area a drop cannot count as being on the scale, and TerminarArrastre sends the
  // bag back to the belt.
  areaBascula = GetWorld().FindActive(kRutaDelArea);
  if (areaBascula) {
    centroBascula = areaBascula->WorldPosition();
  } else {
    Log::Error("No se encontró el área de la báscula en la ruta '{}'.", kRutaDelArea);
  }
}

void Item::GenerarFrutas() {
  constexpr int kBolsaLlena = 4;
  constexpr size_t kHijoConLosHuecos = 3;
  const Nucleo& nucleo = GetNucleo();
  Random& azar = GetWorld().random;

  // Emptied first, so that filling the bag again does not add to its old contents.
  productos = {};
  if (Frutas.empty()) return Log::Error("La bolsa no tiene ninguna fruta que elegir.");
  const int cantidad = nucleo.productos->testSoloBolsas
                           ? azar.Between(1, kBolsaLlena)
                           : nucleo.nivel->GetRandomProductosBolsa(azar);
  const Node* contenedor = ActivarContenedorFrutas(cantidad);
  const Node* huecos = contenedor ? contenedor->Child(kHijoConLosHuecos) : nullptr;
  if (!huecos) Log::Error("No hay contenedor para una bolsa de {} frutas.", cantidad);

  for (size_t i = 0; std::cmp_less(i, cantidad); ++i) {
    // The tutorial takes the first sprite for every piece, so only the number of pieces can vary.
    const Sprite* fruta = Frutas[nucleo.ModeTutorial ? 0 : azar.Index(Frutas.size())];
    // The piece is counted before its slot is looked up, so a missing layout or picture does not
    // change what the bag holds.
    productos.Agregar(ObtenerNombreFruta(fruta->name));
    const Node* hueco = huecos ? huecos->Child(i) : nullptr;
    if (Image* imagen = hueco ? hueco->Get<Image>() : nullptr) {
      imagen->sprite = fruta;
      imagen->SetNativeSize();
    }
  }
}

// Hides every layout before choosing, so no more than one shows. A count of 3 picks index 2, and a
// count below 1 or beyond the list returns null with all of them hidden. The shadows are taken
// from the chosen layout, for MostrarSombras.
Node* Item::ActivarContenedorFrutas(int cantidadFrutas) {
  for (Node* contenedor : frutaX) contenedor->Hide();
  if (cantidadFrutas <= 0 || cantidadFrutas > std::ssize(frutaX)) return nullptr;
  Node* contenedor = frutaX[static_cast<size_t>(cantidadFrutas - 1)];
  contenedor->Show();
  sombra1 = contenedor->Find("Sombra");
  sombra2 = contenedor->Find("Sombra_Apoyo");
  return contenedor;
}

std::string Item::ObtenerNombreFruta(const std::string& nombreSprite) {
  // For example, "bascula-manzana" becomes "manzana".
  return ReplaceAll(nombreSprite, "bascula-", "");
}

void Item::AgregarProducto(const std::string& nombreProducto, int cantidad) {
  productos.Agregar(OriginalName(nombreProducto), cantidad);
}

// Index 0 is placed at 200 and index 1 at 400. Each call also adds one unit to productos.
void Item::CrearHijo(int index) {
  constexpr float kAltura = 200;
  Node& hijo = GetNode().AddChild(fmt::format("{}_Hijo_{}", nombre, index),
                                  {.position{0, kAltura * static_cast<float>(index + 1)}});
  if (const Image* imagen = GetNode().Get<Image>()) {
    hijo.Add<Image>().sprite = imagen->sprite;
    hijo.size = GetNode().size;
  }
  AgregarProducto(GetNode().name, 1);
}

// On the belt.

float Item::Ancho() const { return GetNode().LocalRect().Size().x * GetNode().scale.x; }

bool Item::DebeEsperar() const {
  const bool enLaParada = rectTransform->position.x >= posicionPrimeraParadaX;
  // This comes before the look at the item ahead, because an unscanned item has to stop here even
  // if the belt is empty in front.
  if (siendoArrastrado || (enLaParada && !escaneado)) return true;
  if (!itemDelante) return false;
  const float distancia =
      Distance(rectTransform->LocalPosition(), itemDelante->GetNode().LocalPosition());
  // With an item ahead 200 wide and a margin of 30, the gap must be 230 before the stop. Past it,
  // a scanned item's margenfinal of -50 brings that down to 180.
  const float minima =
      itemDelante->Ancho() + cinta->margenAdicional + (enLaParada ? margenfinal : 0);
  // While the item ahead is off the belt this one stays put, which keeps its place free for its
  // return.
  return distancia < minima || itemDelante->enproceso;
}

void Item::MoverEnCinta() {
  detenido = DebeEsperar();
  if (detenido) return;
  float& x = rectTransform->position.x;
  if (x < posicionFinalX) {
    // The last step may overshoot the end, and the next frame puts the item back on it.
    x += velocidad * DeltaTime();
  } else {
    x = posicionFinalX;
    velocidad = 0;
    detenido = true;
  }
}

void Item::Escanear() {
  constexpr float kMargenTrasEscanear = -50;
  // The gun calls this repeatedly during a contact. A bag must be weighed and back on the belt,
  // and a product already scanned returns silently, so the sale is counted once.
  if (requiereBascula && !hasidopesado) {
    Log::Info("{} necesita pasar por la báscula antes de ser escaneado.", nombre);
    return;
  }
  if (enproceso) {
    Log::Info("{} esta en proceso, debe volver a la cinta.", nombre);
    return;
  }
  if (escaneado) return;

  Nucleo& nucleo = GetNucleo();
  nucleo.sound->Sonido("beep", 1);
  nucleo.pantalla->MostrarProducto(Localized(nombre), precio);
  nucleo.caja->AplazarSuma();
  // This also makes the gun's Bloqueado true, so the gun stops following the pointer.
  if (nucleo.ModeTutorial) nucleo.tutorial->BloqueoTutorial->Show();
  if (nucleo.EnPasoTutorial(Nucleo::kSinEscanear)) {
    Launch(nucleo.tutorial->TutorialPesar());
    ++nucleo.PasoTutorial;
  }
  if (Goescaneado) Goescaneado->Show();
  // Set before the belt's check below, so that this item counts as scanned there. It also lets
  // DebeEsperar release the item from the first stop.
  escaneado = true;
  velocidad = kVelocidadNormal;
  margenfinal = kMargenTrasEscanear;
  MostrarPrecio();
  cinta->ComprobarTodosEscaneados();
}

void Item::MostrarPrecio() const {
  if (textoPrecio) return;
  Log::Warning("El texto del precio no está configurado para el objeto: {}", nombre);
}

// To the scale and back.

std::optional<Item::Rechazo> Item::MotivoParaNoArrastrar() const {
  if (!requiereBascula) return Rechazo{"Escaner", "porque no requiere báscula"};
  // A bag goes to the scale without a sticker, and leaves it with one.
  if (hasidopesado == enbascula) return std::nullopt;
  if (hasidopesado) return Rechazo{"Escaner", "porque ya ha sido pesado y no está en la báscula"};
  const Bascula& laBascula = *GetNucleo().bascula;
  if (laBascula.esperandoTotal) return Rechazo{"Pantalla", "tiene que sumarse el ticket"};
  if (laBascula.esperandoPegar) return Rechazo{"TicketBascula", "le falta el ticket"};
  // No key mends a spoiled sticker. Dragging it brings out the bin.
  return Rechazo{laBascula.TicketEstropeado() ? "TicketBascula" : "TecladoBascula",
                 "porque aún no ha sido pesado"};
}

void Item::EmpezarArrastre(PointerEvent& eventData) {
  Nucleo& nucleo = GetNucleo();
  // siendoArrastrado stays false here, so the moves and the drop that follow have no effect.
  if (nucleo.EnPasoTutorial(Nucleo::kSinEscanear)) return;
  if (const std::optional<Rechazo> rechazo = MotivoParaNoArrastrar()) {
    Log::Info("{} no puede ser arrastrado {}.", nombre, rechazo->motivo);
    nucleo.marcadores->Activar(rechazo->marcador);
    eventData.cancelDrag = true;
    return;
  }

  nucleo.sound->Sonido("itemcoger", 1);
  MostrarSombras(false);
  // A bag lifted from the scale is already enproceso, so it keeps the belt position saved at its
  // first pick-up.
  if (!enproceso) posicionOriginal = rectTransform->position;
  // A bag left on the scale is no longer siendoArrastrado, so it is the zero speed that keeps
  // MoverEnCinta from carrying it off.
  velocidad = 0;
  siendoArrastrado = true;
  enproceso = true;
  offset = rectTransform->WorldPosition() - eventData.position;
  Log::Info("{} ha comenzado a ser arrastrado.", nombre);
}

void Item::Arrastrar(const PointerEvent& eventData) {
  if (siendoArrastrado && canvas) rectTransform->SetWorldPosition(eventData.position + offset);
}

void Item::TerminarArrastre(const PointerEvent&) {
  // A refused drag never set the flag, so its end is ignored.
  if (!std::exchange(siendoArrastrado, false)) return;
  // A tutorial that starts in mid-drag must not count this drop as one of its steps.
  if (GetNucleo().EnPasoTutorial(Nucleo::kSinEscanear)) return;
  // The pointer decides, not the outline of the bag, so a bag that merely overlaps the scale goes
  // back.
  if (areaBascula && areaBascula->WorldRect().Contains(GetWorld().GetPointer().Position())) {
    if (bascula) bascula->AñadirItemABascula(*this);
  } else {
    VolverALaCinta();
  }
}

void Item::VolverALaCinta() {
  Nucleo& nucleo = GetNucleo();
  // The scale is released only if it holds this very bag, since another may be on it.
  if (bascula && bascula->itemActual == this) bascula->LiberarItem();
  if (nucleo.EnPasoTutorial(Nucleo::kBolsaPesada)) {
    Launch(nucleo.tutorial->TutorialEscanea("tutorialEscaneaotro"));
  }
  nucleo.sound->Sonido("itemdejar", 1);
  MostrarSombras(true);
  Log::Info("{} no se soltó en la báscula y vuelve a su posición original.", nombre);
  // Clearing this lets the item behind move again and lets Escanear accept this one. With
  // enbascula also cleared, a weighed bag can no longer be dragged, while an unweighed one can be
  // tried again.
  enproceso = false;
  enbascula = false;
  velocidad = kVelocidadNormal;
  rectTransform->position = posicionOriginal;
}

void Item::MostrarSombras(bool visibles) {
  // A product without a layout has no shadows, so both pointers may be null.
  for (Node* sombra : {sombra1, sombra2}) {
    if (sombra) sombra->SetActive(visibles);
  }
}

}  // namespace checkout
