/*
 * Builds the scale: its product keys, the tray with its dial, the sticker printer and the bin.
 * AddScale enters the Bascula in the hub and passes it to the helpers, which fill in its lists and
 * node references. The hub's productos and AnimationController must be set beforehand, as both are
 * written to here. The sticker is only a template, kept apart from the scale under the counter's
 * hidden templates.
 */
#include "core/Productos.h"
#include "counter/AnimationController.h"
#include "counter/Bascula.h"
#include "counter/TicketArrastrable.h"
#include "scene/Stations.h"

namespace checkout {
namespace {

/// The tray, with the area in which a drop counts and the point that a bag is placed from.
Animator& AddTray(Node& scale, Bascula& bascula) {
  constexpr float kSink = 10;
  constexpr float kSeconds = 0.35f;
  // The dial belongs to the scale and not to the tray, so it stays still while the tray sinks.
  // Being added first, it is drawn behind the tray.
  Image& dial = AddPicture(scale, "stations/esfera", {-775, -130});
  Node& tray = scale.AddChild("Bascula_Bandeja");
  AddPicture(tray, "stations/bandeja", {-600, -212});
  tray.AddChild("base", {{-600, -80}, {500, 350}});
  bascula.Base = &tray.AddChild("Base", {.position{-415, -276}});

  const auto move = [&](float from, float to, const Sprite* reading) {
    return Animator::State{kSeconds, [&tray, &dial, from, to, reading](float t) {
                             // EaseOutBack runs a little past 1 before it settles, so the tray
                             // dips slightly below -10 and springs back. The dial does not blend:
                             // it changes with the first pose.
                             tray.position.y = from + (to - from) * EaseOutBack(t);
                             dial.sprite = reading;
                           }};
  };
  auto& animator = tray.Add<Animator>();
  animator.states["bajarbascula"] = move(0, -kSink, LoadPicture(scale, "stations/esfera-peso"));
  // The sprite is read now, while the dial still shows its picture without a load, and not when
  // the state plays.
  animator.states["subirbascula"] = move(-kSink, 0, dial.sprite);
  animator.restState = "subirbascula";
  return animator;
}

void AddProductKeys(Node& scale, Bascula& bascula, Productos& productos) {
  constexpr Vec2 kFirstKey{-770, -340};
  for (size_t i = 0; const char* name : Bascula::kProductosConIcono) {
    // The node takes the product's name, which must keep its form of product, underscore, price:
    // PoseScale splits it to add up the prices.
    Button& key = AddPadKey(scale, name, kFirstKey, i++, "stations/tecla");
    AddPicture(*key.face, ProducePicture(name), {0, 0}, 0.72f);
    bascula.botones.push_back(&key);
    productos.BasculaProductos.push_back(&key.GetNode());
  }
}

/// It hangs from its top edge, which starts level with the slot.
Node& AddStickerTemplate(Node& templates, float lineHeight) {
  constexpr float kTextSize = 36;
  Node& sticker = templates.AddChild(
      "Pegatina", {.size{190, Bascula::kAlturaMinima}, .pivot{0.5f, 1}, .anchorMin{0.5f, 0}});
  sticker.risesWhileDragged = true;
  sticker.Add<CanvasGroup>();
  Image& paper = Paint(sticker, "stations/pegatina");
  // The foot and the top 44 units keep their height, and only the middle stretches as the sticker
  // grows with its lines.
  paper.borderMin = {0, Bascula::kPie};
  paper.borderMax = {0, 44};
  paper.takesHits = true;
  paper.hitMargin = {30, 30};
  sticker.Add<TicketArrastrable>();

  Label& lines = AddLabel(sticker, "Lineas",
                          {.position{0, -Bascula::kCabecera},
                           .size{110, 6 * lineHeight},
                           .pivot{0.5f, 1},
                           .anchorMin{0.5f, 1}},
                          kTextSize);
  lines.style.smallestSize = 0;
  // As a ratio to the text size, this gives back lineHeight, which is the scale's moveAmount. A
  // line of text is thus as tall as one step of the sticker.
  lines.style.lineHeight = lineHeight / kTextSize;
  // To the right, so that the prices stand in a column above their total.
  lines.style.align = {1, 1};
  // The same order as in AddProductKeys, so sprite i shows the product of botones[i].
  for (const char* name : Bascula::kProductosConIcono) {
    lines.sprites.push_back(LoadPicture(sticker, ProducePicture(name)));
  }
  Paint(AddHidden(sticker, "Escaneado", {.size{160, 160}}), "goods/escaneado");
  return sticker;
}

void AddPrinter(Node& scale, Bascula& bascula) {
  constexpr Vec2 kSlot{-986, -120};
  AddPicture(scale, "stations/impresora", kSlot - Vec2{0, 30});
  // The masked area reaches 320 up from the slot. A sticker hung from its lower edge starts wholly
  // hidden, and shows as it rises.
  bascula.ticketMask =
      &scale.AddChild("Ranura", {.position = kSlot, .size{260, 320}, .pivot{0.5f, 0}});
  bascula.ticketMask->Add<Mask>();
  bascula.ticketFades =
      &AddHidden(scale, "RanuraSombra", {.position = kSlot, .size{184, 14}, .pivot{0.5f, 0}});
  Paint(*bascula.ticketFades, "stations/ranura-sombra");
}

/// It comes up from behind the register's keypad.
Node& AddBin(Node& scale) {
  // AddCounter adds the register after the scale, so the register is drawn over the bin.
  Node& bin = AddHidden(scale.AddChild("SitioPapelera", {.position{-40, 70}}), "papelera",
                        {{0, TicketArrastrable::kPapeleraOculta}, {200, 180}});
  Image& picture = Paint(bin, "stations/papelera");
  picture.takesHits = true;
  picture.hitMargin = {40, 0};
  return bin;
}

}  // namespace

void AddScale(const Counter& counter) {
  Nucleo& nucleo = counter.nucleo;
  Node& scale = counter.area.AddChild("Bascula");
  auto& bascula = scale.Add<Bascula>();
  nucleo.bascula = &bascula;
  bascula.nucleo = &nucleo;

  AddPicture(scale, "stations/bascula", {-610, -378});
  AddProductKeys(scale, bascula, *nucleo.productos);
  nucleo.AnimationController->animatorBascula = &AddTray(scale, bascula);
  bascula.papelera = &AddBin(scale);
  AddPrinter(scale, bascula);
  bascula.ticketPlantilla = &AddStickerTemplate(counter.templates, bascula.moveAmount);
}

}  // namespace checkout
