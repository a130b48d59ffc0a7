/*
 * Builds the scanning gun's station: a holder picture placed directly in the counter area, and a
 * separate gun node with a touch area, a trigger box and layered pictures. The parts are handed to
 * EscanerUI through its fields.
 */
#include "counter/EscanerUI.h"
#include "engine/BoxCollider.h"
#include "scene/Stations.h"

namespace checkout {

void AddGun(const Counter& counter) {
  constexpr Vec2 kBeam{0, 228};
  AddPicture(counter.area, "stations/pistola-soporte", {-1033, -470});
  Node& node = counter.area.AddChild("Pistola", {{-1033, -365}, {220, 300}});
  MakeTouchable(node);
  // The head and the beam above it.
  auto& trigger = node.Add<BoxCollider>();
  trigger.isTrigger = true;
  // With the offset below, the box reaches from 140 - 160 = -20 up to 300, which takes in the
  // laser at 228.
  trigger.size = {70, 320};
  trigger.offset = {0, 140};

  auto& gun = node.Add<EscanerUI>();
  counter.nucleo.escaner = &gun;
  gun.nucleo = &counter.nucleo;
  gun.rectTransform = &node;
  gun.SombraActiva = &AddPicture(node, "stations/pistola-sombra", {22, -26});
  gun.imagenLaser = &AddPicture(node, "stations/laser", kBeam);
  // Fully transparent, so no beam shows at first.
  gun.imagenLaser->color.a = 0;
  gun.rectTransformLaser = &gun.imagenLaser->GetNode();
  gun.particleLaser = &gun.rectTransformLaser->Add<ParticleSystem>();
  gun.particleLaser->sprite = LoadPicture(node, "stations/chispa");
  gun.particleLaser->material = std::make_shared<Material>();
  gun.imagenActiva = &AddPicture(node, "stations/pistola-activa", {});
  gun.imagenInactiva = &AddPicture(node, "stations/pistola-reposo", {});
}

}  // namespace checkout
