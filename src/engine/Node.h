#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace engine {

/// Where a node's rectangle lies in its parent's.
struct Layout {
  /// From the anchor to the pivot.
  Vec2 position = {};
  /// The size, or with anchors apart what is added to the span between them.
  Vec2 size = {};
  /// The point that is placed and scaled about, as fractions of the node's own rectangle.
  Vec2 pivot{0.5f, 0.5f};
  Vec2 scale{1, 1};
  /// Fractions of the parent's rectangle: one point to hang from, or two to stretch between.
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax = anchorMin;
};

inline constexpr Layout kFillParent{.anchorMin{0, 0}, .anchorMax{1, 1}};

/// A node's name without the mark that a copy bears, and without white space at its ends.
std::string OriginalName(const std::string& name);

/// A named rectangle in the scene tree. It owns its children and its components.
///
/// World space is screen space: pixels from the bottom left corner. Every canvas lies flat on it,
/// so a pointer position can be compared with a world position as it is.
class Node : public Referable, public Layout {
 public:
  std::string name;
  /// Drawn in front of the rest of its canvas while the pointer drags it.
  bool risesWhileDragged = false;

  Node(World& world, Node* parent, std::string nodeName, const Layout& layout);
  Node(const Node&) = delete;
  World& GetWorld() const { return world_; }

  // The tree. Later children are drawn in front of earlier ones.

  Node& AddChild(std::string childName, const Layout& layout = {});
  /// Adds a copy of a template, with its children and components. The copy's creation steps run
  /// before this returns, when it is already in place.
  Node& Instantiate(const Node& prototype);
  Node* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  /// Null past the last child.
  Node* Child(size_t index) const;
  /// Follows a path of child names, such as "Canvas/Todo". Hidden nodes are found too.
  Node* Find(std::string_view path) const;
  /// Moves to another parent without moving or changing size on screen.
  void SetParent(Node& parent);
  void MoveBehindSiblings();
  /// Stops acting at once, but can still be found until the end of the frame.
  void Destroy();

  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  bool IsActiveSelf() const { return active_; }
  bool IsActiveInTree() const { return activeInTree_; }

  // Components.

  /// The component's steps do not begin inside this call, which leaves time to fill in its fields.
  template <class T>
  T& Add() {
    auto component = std::make_unique<T>();
    if constexpr (std::is_copy_constructible_v<T>) {
      component->copy_ = [](const Component& original) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(original));
      };
    }
    return static_cast<T&>(Adopt(std::move(component)));
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// The nearest on this node or above it.
  template <class T>
  T* GetInParents() const {
    if (T* own = Get<T>()) return own;
    return parent_ ? parent_->GetInParents<T>() : nullptr;
  }

  /// The first on this node or below it.
  template <class T>
  T* GetInChildren() const {
    if (T* own = Get<T>()) return own;
    for (const auto& child : children_) {
      if (T* below = child->GetInChildren<T>()) return below;
    }
    return nullptr;
  }

  // Geometry.

  /// The rectangle in the node's own space, whose origin is the pivot.
  Rect LocalRect() const;
  /// From the parent's pivot to this node's.
  Vec2 LocalPosition() const { return AnchorPoint() + position; }
  void SetLocalPosition(Vec2 local) { position = local - AnchorPoint(); }
  Transform ToWorld() const { return ToWorld(ParentToWorld()); }
  Transform ToWorld(const Transform& parentToWorld) const;
  Vec2 WorldPosition() const { return ToWorld().origin; }
  void SetWorldPosition(Vec2 point) { SetLocalPosition(ParentToWorld().Invert(point)); }
  Rect WorldRect() const { return ToWorld().Apply(LocalRect()); }

 private:
  friend World;
  using Twins = std::vector<std::pair<const Node*, Node*>>;

  Component& Adopt(std::unique_ptr<Component> component);
  Node& CopyTree(const Node& original, Twins& twins);
  std::vector<std::unique_ptr<Node>>::iterator PlaceInParent() const;
  Vec2 AnchorPoint() const;
  Transform ParentToWorld() const { return parent_ ? parent_->ToWorld() : Transform{}; }
  void RefreshActivity();
  void InheritActivity();
  void RefreshComponents();
  void RemoveDoomed();

  World& world_;
  Node* parent_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Node>> children_;
  bool active_ = true;
  bool activeInTree_;
  bool doomed_ = false;
};

}  // namespace engine
