/*
 * Builds two layers of guidance over the counter: frames around four work areas, and the
 * tutorial's touch blocker, spotlight and text panel. These pieces start hidden, and Marcadores
 * and Tutorial receive the pointers to them.
 */
#include "counter/Marcadores.h"
#include "scene/Stations.h"
#include "tutorial/Tutorial.h"

namespace checkout {

void AddMarkers(const Counter& counter) {
  Node& node = counter.area.AddChild("Marcadores");
  auto& marcadores = node.Add<Marcadores>();
  counter.nucleo.marcadores = &marcadores;
  const auto frame = [&](const std::string& name, Vec2 centre, Vec2 size) {
    Node& marker = AddHidden(node, name, {centre, size});
    Paint(marker, "stations/aviso", {60, 60});
    // The order of the calls below fixes the indices: Escaner is 0, Pantalla 1, TicketBascula 2
    // and TecladoBascula 3.
    marcadores.GoMarcadores.push_back(&marker);
  };
  frame("Escaner", {-1033, -370}, {310, 380});
  frame("Pantalla", {620, 34}, {680, 230});
  frame("TicketBascula", {-986, -20}, {320, 400});
  frame("TecladoBascula", {-610, -402}, {590, 350});
}

void AddTutorial(const Counter& counter) {
  Node& node = counter.area.AddChild("Tutorial", kFillParent);
  auto& tutorial = node.Add<Tutorial>();
  counter.nucleo.tutorial = &tutorial;
  tutorial.nucleo = &counter.nucleo;

  tutorial.BloqueoTutorial = &AddHidden(node, "Bloqueo", kFillParent);
  // Invisible even when active, but it then takes hits over its whole rectangle.
  MakeTouchable(*tutorial.BloqueoTutorial);

  // Tiny, because the hints scale it by 18 to 120.
  tutorial.marcador = &AddHidden(node, "Marcador", {.size{10, 10}});
  tutorial.marcadorMaterial = std::make_shared<Material>();
  // The picture and the tutorial share one material, so a change made through marcadorMaterial
  // shows on the picture.
  Paint(*tutorial.marcador, "stations/foco").material = tutorial.marcadorMaterial;

  tutorial.RtTutorial = &AddHidden(node, "Panel", {.size{900, 240}});
  Paint(*tutorial.RtTutorial, "menu/bocadillo", {70, 70});
  tutorial.TextoTutorial = &AddLabel(*tutorial.RtTutorial, "Texto", {{0, 4}, {790, 170}}, 60);
  tutorial.TextoTutorial->style.wrap = TextStyle::Wrap::kAtSpaces;
}

}  // namespace checkout
