/*
 * Puts the whole scene together around one hub node, whose Nucleo holds the pointers through which
 * the components find each other. BuildScene adds the hub's own components first, because the
 * counter's builders write to them, then the game canvas, the menus and the services. The scaler
 * comes last, as it needs both canvases.
 */
#include "scene/Scene.h"

#include "audio/Sound.h"
#include "core/Game.h"
#include "core/Productos.h"
#include "counter/AnimationController.h"
#include "localisation/LocalizationManager.h"
#include "menus/Menu.h"
#include "scene/Stations.h"
#include "tools/DynamicCanvasScaler.h"

namespace checkout {
namespace {

void AddSound(Nucleo& nucleo) {
  Resources& resources = nucleo.GetWorld().platform.resources;
  Node& node = nucleo.GetNode().AddChild("Sound");
  node.Add<AudioSource>();
  auto& sound = node.Add<Sound>();
  nucleo.sound = &sound;
  sound.Canciones = resources.LoadClips("audio/music");
  sound.Sonidos = resources.LoadClips("audio/effects");
  sound.TutorialES = resources.LoadClips("audio/narration/es");
  sound.TutorialEN = resources.LoadClips("audio/narration/en");

  // The belt has a source of its own, so its loop can run alongside other sounds. Its clip is
  // looked up in Sonidos, which must be loaded by now.
  sound.audioSourceCinta = &node.AddChild("Cinta").Add<AudioSource>();
  sound.audioSourceCinta->loop = true;
  sound.audioSourceCinta->clip = FindNamed(sound.Sonidos, "cinta");
}

/// From back to front.
void AddCounter(const Counter& counter) {
  // The order is also one of need: AddRegister writes to the belt, and AddReceipt to the
  // register's component.
  AddPicture(counter.area, "shop/pared", {0, 550});
  AddCustomer(counter);
  AddHands(counter);
  AddBelt(counter);
  AddPicture(counter.area, "shop/mostrador", {0, -370});
  AddScale(counter);
  AddRegister(counter);
  AddGoods(counter);
  AddReceipt(counter);
  AddGun(counter);
  AddMarkers(counter);
  AddTutorial(counter);
  // The menu is looked up at the press, since BuildScene adds the menus only after the counter.
  AddMenuButton(counter.area, {"Pausa", {-1115, 465}, {140, 140}, "amarillo", "pausa"},
                [&nucleo = counter.nucleo] { nucleo.menu->Pausa(); });
}

}  // namespace

Nucleo& BuildScene(World& world) {
  Node& hub = world.Root().AddChild("Nucleo");
  auto& nucleo = hub.Add<Nucleo>();
  // Before any label, so that even the hidden ones follow every change of language.
  hub.AddChild("LocalizationManager").Add<LocalizationManager>().nucleo = &nucleo;
  nucleo.dificultad = &hub.Add<Dificultad>();
  nucleo.productos = &hub.Add<Productos>();
  nucleo.AnimationController = &hub.Add<AnimationController>();
  nucleo.game = &hub.Add<Game>();
  nucleo.game->nucleo = &nucleo;
  AddSound(nucleo);

  Node& canvas = AddCanvas(world, "Canvas");
  nucleo.canvas = canvas.Get<Canvas>();
  Node& area = canvas.AddChild("Todo", {.size{2400, 1800}});
  // This Counter is a temporary, gone when AddCounter returns. Callbacks must hold on to the hub
  // or to nodes, not to the Counter.
  AddCounter({nucleo, area, AddHidden(area, "Plantillas")});

  nucleo.game->volume = &world.Root().AddChild("Volume").Add<ScreenBlur>();
  nucleo.game->volume->weight = 1;
  Node& menus = AddMenus(nucleo);
  AddServices(nucleo);

  // It has to sit on the hub's node, where the screenshot views look for it.
  auto& scaler = hub.Add<DynamicCanvasScaler>();
  scaler.canvasScalerGame = canvas.Get<CanvasScaler>();
  scaler.canvasScalerMenu = menus.Get<CanvasScaler>();
  scaler.TodoGame = &area;
  return nucleo;
}

}  // namespace checkout
