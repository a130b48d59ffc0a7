#pragma once

#include "engine/Visual.h"

namespace engine {

/// On a child of the world's root: makes that node cover the screen, in units of its own.
class Canvas : public Component {
 public:
  /// Pixels per unit: what the node's scaler asks for, or 1 without one.
  float ScaleFactor() const;

 private:
  void OnEnable() override { Fit(); }
  void OnUpdate() override { Fit(); }
  void Fit();
};

/// Makes a canvas's units grow with the screen.
class CanvasScaler : public Component {
 public:
  Vec2 referenceSize{1920, 1080};
  /// 0 keeps the reference width on every screen, 1 the reference height.
  float matchWidthOrHeight = 0;

  float ScaleFor(Vec2 screenSize) const;
};

/// Fades a whole branch, or lets the pointer see through it.
class CanvasGroup : public Visual {
 public:
  float alpha = 1;
  bool takesHits = true;

  void Restrict(Placement& place) const override;
};

/// While enabled, cuts its branch to the node's rectangle, for the eye and the pointer alike.
class Mask : public Visual {
 public:
  void Restrict(Placement& place) const override;
};

/// The full-screen effect: blurs everything that is drawn before its node.
class ScreenBlur : public Visual {
 public:
  /// From 0 (sharp) to 1.
  float weight = 0;

  void Draw(const Placement& place, DrawList& list) override;
};

}  // namespace engine
