#pragma once

// The pieces of the scene, a file to each. They enter themselves in the hub.

#include "scene/Kit.h"

namespace checkout {

/// The checkout, as its stations are added to it.
struct Counter {
  Nucleo& nucleo;
  /// The game area: 2400 units wide, with (0, 0) in the middle. Controls and faces keep within 540
  /// of that, which is all that a 20:9 phone shows, and scenery reaches to 900.
  Node& area;
  /// A hidden node for templates.
  Node& templates;
};

void AddCustomer(const Counter& counter);
void AddHands(const Counter& counter);
void AddBelt(const Counter& counter);
void AddScale(const Counter& counter);
void AddRegister(const Counter& counter);
void AddGoods(const Counter& counter);
void AddReceipt(const Counter& counter);
void AddGun(const Counter& counter);
void AddMarkers(const Counter& counter);
void AddTutorial(const Counter& counter);

/// Returns the menus' canvas.
Node& AddMenus(Nucleo& nucleo);
void AddServices(Nucleo& nucleo);

}  // namespace checkout
