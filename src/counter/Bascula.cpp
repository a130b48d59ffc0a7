/*
 * Takes a bag from the tray to a priced sticker stuck on it. A product key starts one sequence
 * that adds to the sticker's tally, total and text, and then compares the tally with the bag's.
 * When they match, a single piece gets its total printed at once, while more pieces first pose a
 * sum on the register, which answers through ConfirmarTotal. esperandoTotal and then
 * esperandoPegar mark these stages and lock the product keys. etiquetado refuses a second sticker
 * until another bag is placed.
 */
#include "counter/Bascula.h"

#include "audio/Sound.h"
#include "core/Nucleo.h"
#include "counter/AnimationController.h"
#include "counter/CajaRegistradora.h"
#include "counter/CintaTransportadora.h"
#include "counter/TicketArrastrable.h"
#include "tutorial/Tutorial.h"

namespace checkout {
namespace {

constexpr int kMaxLineas = 4;

void Listar(const char* titulo, const ListaProductos& lista) {
  Log::Info("{}", titulo);
  for (const auto& [nombre, cantidad] : lista) {
    Log::Info("Producto: {}, Cantidad: {}", ToLower(nombre), cantidad);
  }
}

}  // namespace

void Bascula::OnStart() {
  esperandoPegar = false;
  // The name is read at the click, because each day writes its own price into it.
  for (Button* boton : botones) {
    boton->AddListener([this, boton] { ComprobarBoton(boton->GetNode().name); });
  }
}

void Bascula::IniciarDia() {
  // Stopped first, so that no line still waiting to print resumes while the sticker and the tray
  // are being cleared.
  StopSequences();
  esperandoTotal = false;
  esperandoPegar = false;
  ticketFades->Hide();
  LiberarItem();
  if (ticketBascula) BorrarTicket(*ticketBascula);

  // The tween is cancelled before the bin is put back, or it could go on moving it away from its
  // hidden height.
  GetWorld().GetTweens().Cancel(*papelera);
  papelera->position.y = TicketArrastrable::kPapeleraOculta;
  papelera->Hide();
}

// The tray.

void Bascula::AñadirItemABascula(Item& item) {
  constexpr Vec2 kEnLaBandeja{-76, 66};
  // A second bag is refused before anything changes, so its parent and its flags stay as they
  // were.
  if (itemActual) {
    Log::Warning("Ya hay un item en la báscula.");
    return;
  }
  etiquetado = false;
  item.GetNode().SetParent(*Base);
  nucleo->AnimationController->PlayAnimation("bajarbascula");
  nucleo->sound->Sonido("bascula", 1);
  itemActual = &item;
  item.enbascula = true;
  // Taken once, when the bag is placed. Each printed line is compared with this list, while
  // AplicarTicket asks the bag itself.
  productosEnBascula = item.ObtenerProductos();
  item.GetNode().position = kEnLaBandeja;
  Log::Info("El item {} ha sido añadido a la báscula.", item.GetNode().name);
  if (nucleo->ModeTutorial) {
    Launch(nucleo->tutorial->PulsaBotonBascula());
    ++nucleo->PasoTutorial;
  }
}

void Bascula::LiberarItem() {
  // An empty tray is a normal case: IniciarDia calls this without looking.
  if (!itemActual) return;
  nucleo->AnimationController->PlayAnimation("subirbascula");
  nucleo->sound->Sonido("bascula", 1);
  itemActual->GetNode().SetParent(*nucleo->cinta->tfcinta);
  Log::Info("El item {} ha sido retirado de la báscula.", itemActual->GetNode().name);
  itemActual = nullptr;
}

// The keys and the printer.

void Bascula::ComprobarBoton(const std::string& nombreBoton) {
  nucleo->sound->Sonido("press", 1);
  // "Pera_4" splits into "Pera" and "4", and ends as a line for "Pera" at 4. The number of parts
  // is checked below before the second one is read.
  const std::vector<std::string> partes = Split(OriginalName(nombreBoton), '_');
  if (!itemActual || esperandoTotal) {
    Log::Warning("⚠ No hay ningún item en la báscula o estamos esperando el total.");
  } else if (corutinaAñadirLinea.Running()) {
    Log::Warning("⏳ Espera a que termine el proceso antes de añadir otra línea.");
  } else if (esperandoPegar) {
    Log::Warning("⏳ El ticket esta listo para ser pegado, no para meter mas productos.");
  } else if (partes.size() < 2) {
    Log::Error("❌ El nombre del botón no tiene el formato correcto (Producto_Precio).");
  } else if (const std::optional<int> precio = ParseInt(partes[1])) {
    // The kept handle is what makes Running() refuse more keys until this line has printed, and
    // also the total when the bag holds a single piece.
    corutinaAñadirLinea = Launch(AñadirLineaAlTicket(partes[0], static_cast<float>(*precio)));
  } else {
    Log::Error("❌ No se pudo convertir '{}' en un número válido.", partes[1]);
  }
}

// For a bag with two pears, two presses of "Pera_4" take preciototal to 4 and then 8, and
// preciosuma to "4+" and then "4+4+". Only the second press makes the lists equal, and as there
// are two pieces the register is asked for "4+4=".
Sequence Bascula::AñadirLineaAlTicket(std::string nombreIngresado, float precio) {
  // Tested before CrearTicket, so that a bag with its sticker does not bring a blank one into the
  // slot.
  if (etiquetado) {
    Log::Warning("⚠️ Ya ha sido etiquetado.");
    co_return;
  }
  ticketFades->Show();
  CrearTicket();
  const Ref<TicketArrastrable> pegatina = ticketBascula->Get<TicketArrastrable>();
  // A total of zero marks a sticker with nothing priced on it yet, so the paper first rises by the
  // room above the first line.
  if (preciototal == 0) co_await SubirTicket(kCabecera);
  // The limit counts lines, not different products: the same product pressed four times fills the
  // sticker.
  if (productostotal == kMaxLineas) {
    Log::Warning("⚠️ No se puede añadir más de 4 productos al ticket.");
    co_return;
  }

  if (pegatina) pegatina->AgregarProducto(nombreIngresado);
  Log::Info("✅ Se ha añadido {} al ticket.", nombreIngresado);
  ++productostotal;
  preciototal += precio;
  preciosuma += fmt::format("{}+", precio);
  const std::string linea = fmt::format("{}{}$", nombreIngresado, precio);
  // The sticker may be gone when this wait ends, so pegatina is tested again before its tally is
  // read.
  co_await Launch(ImprimirLinea(linea));

  // A tally that differs from the bag's ends here with both waiting flags down, which leaves the
  // keys free for another line.
  if (!pegatina || !CompararListas(pegatina->ObtenerProductos(), productosEnBascula)) co_return;
  const int piezas = Productosenlista(productosEnBascula);
  Log::Info("{}", piezas);
  if (piezas == 1) {
    ImprimirTotal();
    co_await lineaDelTotal;
    if (nucleo->ModeTutorial) Launch(nucleo->tutorial->TutorialPegatina());
  } else {
    preciosuma = CajaRegistradora::CerrarSuma(preciosuma);
    // Sumar is launched and not awaited. It looks at EsperandoNumero only after a second, by when
    // esperandoTotal is up.
    Launch(nucleo->caja->Sumar(preciosuma));
    esperandoTotal = true;
    Log::Info("esperando que tecle el precio:{}", preciototal);
  }
}

// The flag goes up before the print delay, so product keys are refused while the total is still on
// its way. The handle lets Imprimiendo see that line, and lets the one-piece path wait for it.
void Bascula::ImprimirTotal() {
  esperandoPegar = true;
  lineaDelTotal = Launch(ImprimirLinea(fmt::format("{}$", preciototal)));
}

Sequence Bascula::ImprimirLinea(std::string linea) {
  co_await Seconds(printDelay);
  // The sticker can be destroyed during the delay above.
  if (!ticketContainer) co_return;
  ticketTexto->text += ReemplazarPorIcono(linea) + "\n";
  // The height is worked out from where the rise below will leave the sticker. From a y of 133 it
  // is 133 + 44 + 70 = 247. From 45 it would be 159, which the minimum lifts to 200.
  ticketContainer->size.y =
      std::max(std::abs(ticketContainer->position.y + moveAmount) + kPie, kAlturaMinima);
  nucleo->sound->Sonido("printer", 1);
  co_await SubirTicket(moveAmount);
}

SequenceHandle Bascula::SubirTicket(float altura) {
  constexpr float kSegundos = 0.2f;
  return Launch(nucleo->AnimarMovimiento(ticketContainer, {0, altura}, kSegundos));
}

// The sprite number is the name's position in kProductosConIcono, so the "Pera" in "Pera4$" gives
// way to sprite 4 and the price stays as text. Reordering that array changes the icons.
std::string Bascula::ReemplazarPorIcono(std::string linea) {
  for (size_t i = 0; i < kProductosConIcono.size(); ++i) {
    linea = ReplaceAll(linea, kProductosConIcono[i], fmt::format("<sprite index={}>", i));
  }
  return linea;
}

// A wrong sum leaves esperandoTotal up, so the player can try again. A right one lowers it, but
// ImprimirTotal raises esperandoPegar in the same step, and the product keys stay locked.
bool Bascula::ConfirmarTotal(float numeroEntregado) {
  if (!esperandoTotal) return false;
  if (!Approximately(numeroEntregado, preciototal)) {
    Log::Error("❌ Error: El precio ingresado no coincide con el total esperado.");
    return false;
  }
  esperandoTotal = false;
  ImprimirTotal();
  Log::Info("✅ Suma correcta. Ahora puedes pegar la pegatina.");
  return true;
}

// Order does not matter, but the arguments are not interchangeable: only the names of lista1 are
// put in lower case before the lookup, so the sticker's list goes first. Two empty lists are
// equal.
bool Bascula::CompararListas(const ListaProductos& lista1, const ListaProductos& lista2) {
  Listar("Lista 1:", lista1);
  Listar("Lista 2:", lista2);
  return lista1.size() == lista2.size() && std::ranges::all_of(lista1, [&](const auto& entrada) {
           return lista2.Cantidad(ToLower(entrada.nombre)) == entrada.cantidad;
         });
}

// Counts pieces and not entries: two pears are one entry but two pieces, and so need a sum.
int Bascula::Productosenlista(const ListaProductos& lista) {
  int piezas = 0;
  for (const auto& entrada : lista) piezas += entrada.cantidad;
  return piezas;
}

Sequence Bascula::ImprimirPago(std::string contenido) {
  // The drop of one line is undone by the first rise, so the new text seems to come out of the
  // slot.
  ticketContainer->position = {0, ticketContainer->position.y - moveAmount};
  ticketTexto->text = contenido;
  co_await Seconds(printDelay);
  nucleo->sound->Sonido("printer", 1);
  co_await SubirTicket(moveAmount);
  const std::string barras = "\nIII I II III I II";
  co_await Launch(ImprimirLinea(barras));
}

// The sticker.

void Bascula::CrearTicket() {
  // A sticker already in the slot keeps its lines and totals, which is why each accepted key press
  // can call this.
  if (ticketBascula) return;
  esperandoPegar = false;
  Node& ticket = ticketMask->Instantiate(*ticketPlantilla);
  ticket.MoveBehindSiblings();
  ticket.Get<TicketArrastrable>()->bascula = this;
  ticketBascula = &ticket;
  ticketContainer = &ticket;
  ticketTexto = ticket.GetInChildren<Label>();
  ticketTexto->text.clear();
  preciosuma.clear();
  preciototal = 0;
  productostotal = 0;
}

// Lines are only ever added, so an excess cannot be put right, while a shortage still can. Two
// pears printed for a bag with one are spoiled; one printed for a bag with two is not.
bool Bascula::TicketEstropeado() const {
  if (!ticketBascula) return false;
  const ListaProductos& impresos = ticketBascula->Get<TicketArrastrable>()->productos;
  return std::ranges::any_of(impresos, [this](const auto& entrada) {
    return entrada.cantidad > productosEnBascula.Cantidad(ToLower(entrada.nombre));
  });
}

void Bascula::AplicarTicket(Item& item, Node& ticket) {
  const auto* pegatina = ticket.Get<TicketArrastrable>();
  // The pending sum is tested first, so a sticker that still lacks its total survives being
  // dropped, even on the wrong goods.
  if (esperandoTotal) {
    Log::Warning("⚠ Debes ingresar la suma antes de pegar la pegatina.");
  } else if (!pegatina) {
    Log::Error("❌ El ticket no tiene datos.");
    BorrarTicket(ticket);
  } else if (!CompararListas(pegatina->ObtenerProductos(), item.ObtenerProductos())) {
    Log::Error("❌ El ticket no coincide con el producto.");
    BorrarTicket(ticket);
  } else if (itemActual != &item) {
    Log::Warning("⚠ La pegatina es para la bolsa que está en la báscula.");
  } else {
    Log::Info("✅ Ticket aplicado correctamente a {}.", item.GetNode().name);
    AñadirPegatina(item);
  }
}

void Bascula::BorrarTicket(Node& ticket) {
  ticket.Destroy();
  // Destroying some other sticker must not empty the slot or unlock its keys.
  if (ticketBascula != &ticket) return;
  ticketBascula = nullptr;
  // With nothing left to stick, the keys must be free to make another sticker.
  esperandoPegar = false;
}

void Bascula::AñadirPegatina(Item& item) {
  if (!ticketBascula) {
    Log::Error("❌ No se puede pegar el ticket porque es nulo.");
    return;
  }
  nucleo->sound->Sonido("sticker", 1);
  Node& bolsa = item.GetNode();
  const Node* sitio = bolsa.Find("PreCodigo");
  if (!sitio) {
    Log::Warning("⚠ No se encontró 'PreCodigo'. Pegatina colocada en la posición por defecto.");
  }

  Node& ticket = *ticketBascula;
  // The slot lets go of the sticker here, so that the next CrearTicket makes a new one and
  // IniciarDia does not destroy this one through the slot.
  ticketBascula = nullptr;
  // The parent comes first, because the position set below is local to it.
  ticket.SetParent(bolsa);
  ticket.pivot = {0.5f, 0.5f};
  ticket.SetLocalPosition(sitio ? sitio->LocalPosition() : Vec2{});
  ticket.scale = {2, 2};
  ticket.name = "Ticket";
  // The tally goes with this component. What remains of it is the price, stored in the item below.
  ticket.Get<TicketArrastrable>()->Destroy();

  item.hasidopesado = true;
  // The belt adds up this price when everything has been scanned.
  item.precio = preciototal;
  item.Goescaneado = ticket.Find("Escaneado");
  if (nucleo->ModeTutorial) Launch(nucleo->tutorial->TutorialDevolverACinta());
  esperandoPegar = false;
  // Keys pressed from now on reach AñadirLineaAlTicket but are turned away there, until
  // AñadirItemABascula lowers this flag for the next bag.
  etiquetado = true;
  Log::Info(
      "📌 Pegatina (ticket) añadida al item {}, tamaño 3,3,3 y centrada en PreCodigo. "
      "TicketArrastrable eliminado.",
      bolsa.name);
}

}  // namespace checkout
