#pragma once

#include <vector>

#include "engine/Node.h"

namespace checkout {

/// Every component of a kind that shows on a node or below it.
template <class T>
std::vector<T*> ShownOn(const engine::Node& node) {
  std::vector<T*> found;
  if (!node.IsActiveInTree()) return found;
  if (T* own = node.Get<T>()) found.push_back(own);
  for (const auto& child : node.Children()) {
    for (T* below : ShownOn<T>(*child)) found.push_back(below);
  }
  return found;
}

}  // namespace checkout
