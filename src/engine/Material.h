#pragma once

#include <map>
#include <string>

#include "engine/Geometry.h"

namespace engine {

/// Named colours that tint everything drawn with the material.
struct Material {
  static constexpr const char* kMainColor = "_Color";

  std::map<std::string, Color, std::less<>> colors{{kMainColor, kWhite}};

  Color& MainColor() { return colors[kMainColor]; }
  /// Null if the material has no such property.
  Color* FindColor(std::string_view property) {
    const auto entry = colors.find(property);
    return entry == colors.end() ? nullptr : &entry->second;
  }
  Color Tint() const {
    Color tint = kWhite;
    for (const auto& [property, color] : colors) tint = tint * color;
    return tint;
  }
};

}  // namespace engine
