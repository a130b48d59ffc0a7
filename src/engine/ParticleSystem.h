#pragma once

#include <memory>

#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/Visual.h"

namespace engine {

/// Specks that stream from the middle of the node's bottom edge to all along its top edge, and
/// fade as they go.
class ParticleSystem : public Visual {
 public:
  const Sprite* sprite = nullptr;
  /// Without one nothing is drawn.
  std::shared_ptr<Material> material;
  Color startColor;
  int count = 12;
  float lifetime = 0.6f;

  void Draw(const Placement& place, DrawList& list) override;

 private:
  void OnUpdate() override;

  /// How far through a lifetime the first speck is.
  float phase_ = 0;
};

}  // namespace engine
