/*
 * Derives every speck from one running phase and the speck's number, so no list of specks is kept.
 * OnUpdate moves the phase on, and Draw turns it into places and fading.
 */
#include "engine/ParticleSystem.h"

#include <numbers>

namespace engine {
namespace {

float Fraction(float value) { return value - std::floor(value); }

}  // namespace

// Only the place within a lifetime matters, so the phase wraps round at 1. The lifetime must be
// above zero.
void ParticleSystem::OnUpdate() { phase_ = Fraction(phase_ + DeltaTime() / lifetime); }

void ParticleSystem::Draw(const Placement& place, DrawList& list) {
  if (!sprite || !material) return;
  const Rect area = GetNode().LocalRect();
  const Color tint = startColor * material->Tint();
  const Vec2 source{area.Centre().x, area.min.y};
  for (int i = 0; i < count; ++i) {
    const auto number = static_cast<float>(i);
    // Spaces the ages evenly: with 12 specks and phase 0.5, number 9 is at 0.5 + 0.75 = 1.25,
    // which wraps to 0.25.
    const float age = Fraction(phase_ + number / static_cast<float>(count));
    // Multiples of the golden ratio scatter evenly and use up none of the world's chance.
    const float lane = Fraction(number * std::numbers::phi_v<float>);
    const Vec2 centre = Lerp(source, {Lerp(area.min.x, area.max.x, lane), area.max.y}, age);
    // Fading by the square of the age leaves a speck 75% of its alpha halfway up.
    place.Paint(list, Patch{sprite->picture, sprite->region},
                Rect::Around(centre, sprite->region.Size()),
                tint.WithAlpha(tint.a * (1 - age * age)));
  }
}

}  // namespace engine
