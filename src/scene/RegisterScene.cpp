/*
 * Builds the cash register and its receipt from nodes, and hands the pieces to the components that
 * run them. AddRegister creates the CajaRegistradora first, because the drawer and the keypad fill
 * its lists. AddReceipt works on that same component, so it has to run later. The belt must exist
 * before both, since it is given the panel of money buttons.
 */
#include <array>

#include "counter/AnimationController.h"
#include "counter/CajaRegistradora.h"
#include "counter/CintaTransportadora.h"
#include "counter/Pantalla.h"
#include "scene/Stations.h"

namespace checkout {
namespace {

struct Money {
  int worth;
  /// In a hand, and in the drawer.
  const char* piece;
  const char* pile;
  /// The middle of its compartment, from the drawer's.
  float x;
};
// The order carries over to prefmoneda and botonesBilletes, so one index means the same worth in
// both: index 3 is the 10.
constexpr std::array<Money, 5> kMoney{{
    {1, "money/moneda-1", "money/moneda-1", -350},
    {2, "money/moneda-2", "money/moneda-2", -210},
    {5, "money/billete-5", "money/fajo-5", -40},
    {10, "money/billete-10", "money/fajo-10", 140},
    {20, "money/billete-20", "money/fajo-20", 320},
}};

/// The money lies dull in the drawer, and lights up where its buttons are shown over it.
void AddMoney(const Counter& counter, Node& drawer) {
  constexpr float kY = 22;
  constexpr Color kDull{0.55f, 0.55f, 0.62f, 1};
  CajaRegistradora& caja = *counter.nucleo.caja;
  for (const Money& money : kMoney) {
    AddPicture(drawer, money.pile, {money.x, kY}).color = kDull;
    caja.prefmoneda.push_back(&AddPicture(counter.templates, money.piece, {}).GetNode());
  }

  // As a child of the drawer it slides along with it. Its buttons have the same x and y as the
  // dull piles, and cover them once the panel is shown.
  Node& panel = AddHidden(drawer, "Dinero");
  counter.nucleo.cinta->Dinero = &panel;
  for (const Money& money : kMoney) {
    Node& node = panel.AddChild(fmt::format("Billete_{}", money.worth), {.position{money.x, kY}});
    auto& button = node.Add<Button>();
    button.face = &AddPicture(node, money.pile, {}).GetNode();
    button.faceTravel = 8;
    // The listener outlives this function, so it refers to the component itself and keeps its own
    // copy of the worth.
    button.AddListener([&caja, worth = money.worth] { caja.AgregarBillete(worth); });
    node.size = {button.face->size.x + 10, 230};
    MakeTouchable(node);
    caja.botonesBilletes.push_back(&button);
  }
}

void AddDrawer(const Counter& counter, Node& till) {
  // How far above its open place the drawer sits when shut. It is built at 0, which is open, and
  // the rest state names the shut pose.
  constexpr float kShut = 222;
  constexpr float kSeconds = 0.4f;
  // The mask ends beneath the register's body, into which the drawer slides.
  Node& opening = till.AddChild("Hueco", {{758, -397}, {880, 300}});
  opening.Add<Mask>();

  AnimationController& animations = *counter.nucleo.AnimationController;
  animations.Cajon = &AddPicture(opening, "stations/cajon-abierto", {});
  animations.CajonAbierto = animations.Cajon->sprite;
  animations.CajonCerrado = LoadPicture(till, "stations/cajon-cerrado");
  Node& drawer = animations.Cajon->GetNode();
  AddMoney(counter, drawer);

  auto& animator = drawer.Add<Animator>();
  animations.animatorCajon = &animator;
  // The two slides mirror each other: opening starts fast, and closing ends fast. Halfway through
  // either, y is 222 * 0.125 = 27.75, so the drawer is seven eighths open.
  animator.states["abrircajon"] = {
      kSeconds, [&drawer](float t) { drawer.position.y = Lerp(kShut, 0, EaseOutCubic(t)); }};
  animator.states["cerrarcajon"] = {
      kSeconds, [&drawer](float t) { drawer.position.y = Lerp(0, kShut, EaseInCubic(t)); }};
  animator.restState = "cerrarcajon";
}

void AddKeypad(Node& till, CajaRegistradora& caja) {
  constexpr Vec2 kFirstKey{-98, -92};
  AddPicture(till, "stations/teclado", {62, -276});
  // Counted as on a telephone: 1 to 9, and then confirm, 0 and clear.
  const auto addKey = [&](const std::string& name, size_t place, const std::string& picture) {
    Button& key = AddPadKey(till, "Tecla" + name, kFirstKey, place, picture);
    caja.botonesNumericos.push_back(&key);
    return key.face;
  };

  for (size_t digit = 0; digit <= 9; ++digit) {
    const std::string text = std::to_string(digit);
    // Keys enter botonesNumericos by digit, so index and digit agree, with confirm and clear after
    // them at 10 and 11. The place on the pad differs: 7 goes to place 6, and 0 to place 10.
    Node* face = addKey(text, digit == 0 ? 10 : digit - 1, "stations/tecla");
    AddLabel(*face, "Cifra", {.size{120, 100}}, 78).text = text;
  }
  AddPicture(*addKey("Confirmar", 9, "stations/tecla-ok"), "stations/simbolo-ok", {});
  AddPicture(*addKey("Borrar", 11, "stations/tecla-borrar"), "stations/simbolo-borrar", {});
}

}  // namespace

void AddRegister(const Counter& counter) {
  Nucleo& nucleo = counter.nucleo;
  Node& till = counter.area.AddChild("Caja");
  nucleo.caja = &till.Add<CajaRegistradora>();
  nucleo.caja->nucleo = &nucleo;

  AddDrawer(counter, till);
  AddPicture(till, "stations/caja", {758, -75});
  AddKeypad(till, *nucleo.caja);

  Label& display = AddLabel(till, "Pantalla", {{620, 34}, {530, 110}}, 72, kWhite);
  nucleo.pantalla = &display.GetNode().Add<Pantalla>();
  nucleo.pantalla->nucleo = &nucleo;
  nucleo.pantalla->textoFull = &display;
}

void AddReceipt(const Counter& counter) {
  constexpr float kLineHeight = 42;
  constexpr float kTextSize = 30;
  // Thirteen columns and no more, so that the thanks fall on a line of their own.
  constexpr float kTextWidth = 240;
  constexpr Vec2 kPaper{260, 15 * kLineHeight};
  constexpr Vec2 kTop{0.5f, 1};
  constexpr Vec2 kBottom{0.5f, 0};
  CajaRegistradora& caja = *counter.nucleo.caja;
  caja.moveAmount = kLineHeight;

  Node& slot =
      AddHidden(counter.area, "Recibo", {.position{1058, -190}, .size = kPaper, .pivot = kBottom});
  slot.Add<Mask>();
  caja.ticketFade = &slot;
  // Scrolls that overlap fall short. With a head start, the last line shows all the same.
  constexpr Vec2 kHeadStart{0.5f, 26 / kPaper.y};
  // The anchor is a fraction of the slot's height, so 26 / 630 leaves the paper's top edge 26
  // units above the slot's foot. The rest hangs below, cut off by the mask, until a higher
  // position.y lifts it.
  caja.ticketTransform =
      &slot.AddChild("Papel", {.size = kPaper, .pivot = kTop, .anchorMin = kHeadStart});
  Paint(*caja.ticketTransform, "stations/recibo", {0, 30});
  Paint(slot.AddChild("Sombra", {.size{kPaper.x - 6, 10}, .pivot = kBottom, .anchorMin = kBottom}),
        "stations/ranura-sombra");

  caja.textoticket =
      &AddLabel(*caja.ticketTransform, "Texto", {{0, 12}, {kTextWidth, kPaper.y}}, 0);
  // This replaces the whole style, with the size of 0 passed above. The line height is a ratio, 42
  // / 30 = 1.4, which makes a line as tall as one moveAmount.
  caja.textoticket->style = {.font = slot.GetWorld().platform.resources.LoadFont("fonts/fixed"),
                             .size = kTextSize,
                             .lineHeight = kLineHeight / kTextSize,
                             .wrap = TextStyle::Wrap::kAnywhere,
                             .align = kTop};
}

}  // namespace checkout
