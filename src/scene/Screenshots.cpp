// The views for the shop page. Each poses the real scene in an instant as it is shown, and none
// goes through the menus' start of a day, which would change the saved one.

#include "core/Game.h"
#include "counter/AnimationController.h"
#include "counter/Bascula.h"
#include "counter/CajaRegistradora.h"
#include "counter/CintaTransportadora.h"
#include "counter/Cliente.h"
#include "counter/EscanerUI.h"
#include "counter/Pantalla.h"
#include "counter/Recibo.h"
#include "menus/Menu.h"
#include "scene/Kit.h"
#include "scene/Scene.h"
#include "tools/DynamicCanvasScaler.h"
#include "tools/GeneradorCapturas.h"

namespace checkout {
namespace {

class View : public Component {
 public:
  Nucleo* nucleo = nullptr;
  void (*pose)(Nucleo&) = nullptr;

 private:
  void OnEnable() override {
    // The game scales its area once, but here the screen keeps changing shape.
    nucleo->GetNode().Get<DynamicCanvasScaler>()->AdjustScale();
    pose(*nucleo);
  }
};

/// Stands goods on the belt, the first with its right edge at `x`.
void LineUp(std::span<const Ref<Item>> items, float x, float pitch) {
  for (Item* item : items) {
    item->GetNode().position.x = std::exchange(x, x - pitch);
  }
}

/// Brings a customer with six goods and a bag of three or four, and holds the day still. One seed
/// gives the same shopping in every language.
void BeginPurchase(Nucleo& nucleo, std::uint32_t seed, float customerX) {
  constexpr int kBusyDay = 17;
  nucleo.menu->menu->Hide();
  nucleo.game->volume->weight = 0;
  nucleo.ModeTutorial = false;
  nucleo.nivel = &nucleo.dificultad->GetNivel(kBusyDay);
  nucleo.productos->ReetiquetarPreciosPornivel(nucleo.nivel->nivelMatematicas - 1);
  nucleo.GetWorld().random = Random(seed);
  nucleo.IniciarDia();
  nucleo.AnimationController->animatorBascula->Reset();

  Cliente& cliente = *nucleo.cliente;
  cliente.StopSequences();
  cliente.Personaje->SetLocalPosition({customerX, Cliente::kAltura});
  cliente.imagenBase->sprite = cliente.frameAndar[Cliente::kFrameDePie];
  cliente.Launch(cliente.IeGesto(cliente.FrameFeliz));

  // The bag goes fourth.
  auto& items = nucleo.cinta->items;
  std::iter_swap(std::ranges::find(items, true, [](Item* item) { return item->requiereBascula; }),
                 items.begin() + 3);
  for (Item* item : items) item->SetEnabled(false);
}

/// Scans the first goods and lets the others queue.
void ScanUpTo(Nucleo& nucleo, size_t scanned) {
  const CintaTransportadora& cinta = *nucleo.cinta;
  const std::span items = cinta.items;
  for (Item* item : items.first(scanned)) item->Escanear();
  LineUp(items.first(scanned), cinta.posicionFinalX, 160);
  LineUp(items.subspan(scanned), cinta.posicionPrimeraParadaX, 210);
}

void PoseMenu(Nucleo& nucleo) {
  BeginPurchase(nucleo, 1, Cliente::kEntrada);
  ScanUpTo(nucleo, 3);
  Menu& menu = *nucleo.menu;
  nucleo.game->volume->weight = 1;
  menu.menu->Show();
}

void PoseScanning(Nucleo& nucleo) {
  BeginPurchase(nucleo, 2, Cliente::kEnLaCinta);
  ScanUpTo(nucleo, 2);
  Item& next = *nucleo.cinta->items[2];
  next.Escanear();
  Node& gun = *nucleo.escaner->rectTransform;
  gun.SetWorldPosition(next.GetNode().WorldRect().Centre());
  gun.position.y -= 300;
  nucleo.escaner->CambiarAspecto(EscanerUI::kEnMano, 0);
}

void PoseScale(Nucleo& nucleo) {
  BeginPurchase(nucleo, 7, Cliente::kEnLaCinta);
  ScanUpTo(nucleo, 3);
  Bascula& bascula = *nucleo.bascula;
  bascula.AñadirItemABascula(*nucleo.cinta->items[3]);
  bascula.CrearTicket();
  bascula.ticketFades->Show();

  std::string sum;
  int total = 0;
  for (const Button* key : bascula.botones) {
    const std::vector<std::string> name = Split(key->GetNode().name, '_');
    for (int i = 0; i < bascula.productosEnBascula.Cantidad(ToLower(name[0])); ++i) {
      bascula.ticketTexto->text += Bascula::ReemplazarPorIcono(name[0] + name[1] + "$\n");
      sum += name[1] + "+";
      total += ParseInt(name[1]).value();
    }
  }
  const auto lines = static_cast<float>(Bascula::Productosenlista(bascula.productosEnBascula));
  bascula.ticketContainer->position.y = (lines + 1) * bascula.moveAmount;
  bascula.ticketContainer->size.y = (lines + 3) * bascula.moveAmount;
  nucleo.pantalla->MostrarTexto(CajaRegistradora::CerrarSuma(sum), std::to_string(total));
}

void PoseChange(Nucleo& nucleo) {
  constexpr int kNote = 20;
  BeginPurchase(nucleo, 4, Cliente::kEnLaCaja);
  CintaTransportadora& cinta = *nucleo.cinta;
  CajaRegistradora& caja = *nucleo.caja;
  Cliente& cliente = *nucleo.cliente;

  // The bag is left out, since it has no sticker.
  cinta.items[3]->GetNode().Destroy();
  cinta.items.erase(cinta.items.begin() + 3);
  ScanUpTo(nucleo, cinta.items.size());
  cinta.StopSequences();
  caja.StopSequences();
  cliente.StopSequences();

  const int notes = static_cast<int>(cinta.preciototal) / kNote + 1;
  caja.textoticket->text += Recibo::Linea("total", cinta.preciototal) + Recibo::Separador() +
                            Recibo::Linea("entrega", static_cast<float>(notes * kNote));
  const auto lines = static_cast<float>(Split(caja.textoticket->text, '\n').size());
  caja.ticketTransform->position.y = lines * caja.moveAmount;
  nucleo.AnimationController->animatorCajon->states.at("abrircajon").pose(1);
  cinta.Dinero->Show();
  nucleo.pantalla->MostrarMensaje(Localized("darcambio"), "yellow");

  cliente.Personaje->SetLocalPosition({Cliente::kEnLaCaja, Cliente::kAltura});
  cliente.imagenBase->sprite = cliente.framePagar.back();
  cliente.ImageDelante->GetNode().Show();
  for (int i = 0; i < notes; ++i)
    Cliente::PonerEnMano(*cliente.ManoDar, *caja.moneda.at(kNote), {});
  Cliente::PonerEnMano(*cliente.ManoRecibir, *caja.moneda.at(1), {});
  cliente.ManoDar->Show();
  cliente.ManoRecibir->Show();
}

}  // namespace

GeneradorCapturas& AddScreenshots(Nucleo& nucleo) {
  Node& node = nucleo.GetNode().AddChild("Capturas");
  auto& generador = node.Add<GeneradorCapturas>();
  generador.nucleo = &nucleo;
  const auto addView = [&](const std::string& name, void (*pose)(Nucleo&)) {
    auto& view = AddHidden(node, name).Add<View>();
    view.nucleo = &nucleo;
    view.pose = pose;
    generador.Capturas.push_back(&view.GetNode());
  };
  addView("menu", PoseMenu);
  addView("escaner", PoseScanning);
  addView("bascula", PoseScale);
  addView("cambio", PoseChange);
  return generador;
}

}  // namespace checkout
