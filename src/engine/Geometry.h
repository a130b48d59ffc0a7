/*
 * Supplies the engine's plane arithmetic as small values: vectors, upright rectangles, transforms,
 * colours and interpolation. Vectors and colours multiply part by part. A rectangle is kept as two
 * corners, and its methods expect min to be no greater than max on either axis. Since transforms
 * only scale and shift, mapping those two corners is enough to map the whole rectangle.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

/// A point, size or scale. The y axis points up everywhere above the back ends.
struct Vec2 {
  float x = 0;
  float y = 0;

  friend bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
};

inline float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

/// An axis-aligned rectangle.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) {
    // Centre (10, 10) and size (4, 2) give the corners (8, 9) and (12, 11).
    return {centre - size / 2, centre + size / 2};
  }

  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) / 2; }
  // The margin goes on every side, so the size grows by twice as much; a negative margin shrinks
  // the rectangle.
  constexpr Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
  // Points on the edge count as inside, whereas Overlaps is strict: rectangles that merely share
  // an edge do not overlap.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  constexpr bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  // Rectangles that lie apart give a result with min above max: 0 to 4 and 6 to 9 give 6 to 4.
  // Contains is then false for every point.
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

/// Takes points from a node's own space to another: scale first, then shift. Nothing rotates.
struct Transform {
  Vec2 origin;
  Vec2 scale{1, 1};

  constexpr Vec2 Apply(Vec2 p) const { return origin + p * scale; }
  // The scale must not be negative, or min and max would change places.
  constexpr Rect Apply(const Rect& r) const { return {Apply(r.min), Apply(r.max)}; }
  // Undoes Apply, so neither part of the scale may be zero. With origin 10 and scale 2, 3 goes to
  // 16 and comes back as (16 - 10) / 2.
  constexpr Vec2 Invert(Vec2 p) const { return (p - origin) / scale; }
};

/// Red, green, blue and straight alpha, each from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(unsigned rgb) {
    // The shift binds before the mask, so each call picks one byte: 0xff8000 gives 1, about 0.502,
    // and 0.
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), 1};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend bool operator==(Color, Color) = default;
  // Tints one colour by another: white changes nothing, and two alphas of 0.5 give 0.25.
  friend constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
};

inline constexpr Color kWhite{1, 1, 1, 1};

constexpr float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

/// Interpolation that stops at its ends.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

/// Equality that forgives the last bits of rounding.
inline bool Approximately(float a, float b) {
  constexpr float kRelative = 0.000001f;
  // The comparison below is strict, so without this tiny floor two zeros would not count as equal.
  constexpr float kAbsolute = 8 * std::numeric_limits<float>::denorm_min();
  // The tolerance grows with the larger value: near 1000 it is about 0.001, but 0 and 0.0001 still
  // differ.
  return std::abs(a - b) < std::max(kRelative * std::max(std::abs(a), std::abs(b)), kAbsolute);
}

}  // namespace engine
