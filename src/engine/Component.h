#pragma once

#include <functional>
#include <memory>

#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace engine {

class BoxCollider;
class Node;
class World;

/// Given a node of a template, yields its twin in the copy. Any other node comes back as it is.
using Relink = std::function<Node*(Node*)>;

/// A piece of behaviour on a node. The world calls its steps in this order:
///
///     OnCreate, OnEnable, OnStart, then every frame OnContact, OnUpdate and OnLateUpdate
///
/// Creation and start happen once, the first time the component is active. In the first frame
/// every creation step comes before any start step.
class Component : public Referable {
 public:
  virtual ~Component() = default;

  Node& GetNode() const { return *node_; }
  World& GetWorld() const;
  /// Scaled seconds since the last frame.
  float DeltaTime() const;

  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active in the tree, and not awaiting destruction.
  bool IsActive() const;
  /// Stops acting at once and leaves its node at the end of the frame.
  void Destroy();

  /// Takes the sequence's first step now. It stops when this component stops being active, and
  /// does not begin if it is not.
  SequenceHandle Launch(Sequence sequence);
  void StopSequences();

  /// Brings a component's looks in line with its settings, outside the frame loop.
  virtual void OnValidate() {}

 protected:
  Component() = default;
  /// A copy takes the settings and none of the life story.
  Component(const Component& other) : Referable(other), enabled_(other.enabled_) {}

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  /// On every physics step in which this node's trigger overlaps another collider.
  virtual void OnContact(BoxCollider& /*other*/) {}
  virtual void OnUpdate() {}
  /// After the sequences have run: the place to lay out what others have changed.
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  /// On the copy of a template, before its creation step: point references at its own nodes.
  virtual void OnCopied(const Relink& /*relink*/) {}

 private:
  friend Node;
  friend World;

  /// Runs whichever of the creation, enable and disable steps are due.
  void Refresh();

  Node* node_ = nullptr;
  std::unique_ptr<Component> (*copy_)(const Component&) = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;
  bool doomed_ = false;
};

}  // namespace engine
