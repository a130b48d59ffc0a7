/*
 * Turns the customer's basket into goods on the belt, adds up their prices once all are scanned,
 * and hands over to the register and the customer. IniciarCompra lays out and links the goods.
 * ComprobarTodosEscaneados raises modoCuenta, which lets the register accept the total, and the
 * register then launches ConfirmarPago, which replaces that mode with modoPagar.
 */
#include "counter/CintaTransportadora.h"

#include "audio/Sound.h"
#include "counter/CajaRegistradora.h"
#include "counter/Cliente.h"
#include "counter/Recibo.h"

namespace checkout {

void CintaTransportadora::IniciarDia() {
  items.clear();
  Nucleo::BorrarHijos(*tfcinta);
}

void CintaTransportadora::IniciarCompra() {
  // The poll has no end of its own, so the previous one is stopped or two would run at once.
  cinta.Stop();
  cinta = Launch(ComprobarMovimientoCinta());
  CrearItemsEnCinta();
  AsignarVecinos();
}

bool CintaTransportadora::EnMovimiento() const {
  return std::ranges::any_of(items, [](const Item* item) { return !item->detenido; });
}

Sequence CintaTransportadora::ComprobarMovimientoCinta() {
  constexpr float kIntervalo = 0.2f;
  for (;;) {
    nucleo->sound->SonidoCinta(EnMovimiento());
    co_await Seconds(kIntervalo);
  }
}

void CintaTransportadora::CrearItemsEnCinta() {
  constexpr float kFueraDePantalla = -1300;
  Dinero->Hide();
  modoCuenta = false;
  modoPagar = false;
  preciototal = 0;

  const Cesta& cesta = nucleo->cliente->MisProductos;
  if (cesta.empty()) Log::Error("El cliente no trae ningún producto.");
  float x = kFueraDePantalla;
  for (const Node* plantilla : cesta) {
    Node& copia = tfcinta->Instantiate(*plantilla);
    copia.position = {x, 0};
    Item& item = *copia.Get<Item>();
    item.bascula = nucleo->bascula;
    item.cinta = this;
    item.velocidad = velocidad;
    item.posicionPrimeraParadaX = posicionPrimeraParadaX;
    item.posicionFinalX = posicionFinalX;
    // Called once the fields above are filled in.
    item.MiStart();
    items.emplace_back(&item);
    // Goods queue to the left, off screen. With a first item 200 wide and a gap of 10, the second
    // starts at -1300 - 210 = -1510.
    x -= item.Ancho() + margenAdicional;
  }
}

void CintaTransportadora::AsignarVecinos() {
  // The first item has nothing in front and the last nothing behind, so those links are not set
  // here.
  for (size_t i = 1; i < items.size(); ++i) {
    items[i]->itemDelante = items[i - 1].Get();
    items[i - 1]->itemDetras = items[i].Get();
  }
}

bool CintaTransportadora::ComprobarTodosEscaneados() {
  preciototal = 0;
  preciosuma.clear();
  std::string recibo;
  for (const Item* item : items) {
    preciototal += item->precio;
    recibo += Recibo::Linea(item->nombre, item->precio);
    preciosuma += fmt::format("{}+", item->precio);
    // Leaves a partial total behind, which the next call starts again from zero. modoCuenta is
    // raised only past this loop.
    if (!item->escaneado) return false;
  }

  modoCuenta = true;
  preciosuma = CajaRegistradora::CerrarSuma(preciosuma);
  Launch(nucleo->caja->Sumar(preciosuma));
  Log::Info("TodosEscaneados se espera un precio de {}", preciototal);
  nucleo->caja->SacarTicket(recibo + Recibo::Separador());
  Launch(nucleo->cliente->MoverPersonaje(Cliente::kEnLaCinta, Cliente::kEnLaCaja, 2, "nada"));
  return true;
}

Sequence CintaTransportadora::ConfirmarPago() {
  if (!modoCuenta) co_return;
  Log::Info("Pago correcto.");
  co_await Launch(nucleo->caja->SacarTicketPagado());
  modoCuenta = false;
  modoPagar = true;
  Dinero->Show();
  co_await Seconds(0.5f);
  co_await Launch(nucleo->cliente->Pagar(preciototal));
}

}  // namespace checkout
