/*
 * Builds, copies, moves and removes the nodes of the scene tree, and works out where they lie.
 * Activity flows downwards: a change first updates activeInTree_ through the whole branch, and
 * only then are components refreshed. Destroy merely marks a node and switches it off, and
 * RemoveDoomed frees it later. Geometry is not cached but computed through the parents on each
 * call, so a changed layout field takes effect at once.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cassert>

#include "engine/Strings.h"
#include "engine/World.h"

namespace engine {

constexpr std::string_view kCopyMark = "(Clone)";

std::string OriginalName(const std::string& name) { return Trim(ReplaceAll(name, kCopyMark, "")); }

Node::Node(World& world, Node* parent, std::string nodeName, const Layout& layout)
    : Layout(layout),
      name(std::move(nodeName)),
      world_(world),
      parent_(parent),
      activeInTree_(!parent || parent->activeInTree_) {}

Node& Node::AddChild(std::string childName, const Layout& layout) {
  return *children_.emplace_back(
      std::make_unique<Node>(world_, this, std::move(childName), layout));
}

Node& Node::Instantiate(const Node& prototype) {
  Twins twins;
  Node& copy = CopyTree(prototype, twins);
  copy.name += kCopyMark;

  // Maps a pointer into the template to its counterpart in the copy, and leaves a pointer to
  // anything outside the template as it is.
  const Relink relink = [&twins](Node* node) {
    const auto pair = std::ranges::find(twins, node, &Twins::value_type::first);
    return pair == twins.end() ? node : pair->second;
  };
  // Waits until the whole branch is copied, since a component may refer to a node that is copied
  // after its own.
  for (const auto& [original, twin] : twins) {
    for (const auto& component : twin->components_) component->OnCopied(relink);
  }
  // The constructor worked out activity before CopyTree set active_, so it is worked out again
  // here. Components are refreshed last, when the copy is complete and its references are
  // relinked.
  copy.InheritActivity();
  copy.RefreshComponents();
  return copy;
}

Node& Node::CopyTree(const Node& original, Twins& twins) {
  Node& copy = AddChild(original.name, original);
  copy.active_ = original.active_;
  copy.risesWhileDragged = original.risesWhileDragged;
  twins.emplace_back(&original, &copy);
  for (const auto& component : original.components_) {
    assert(component->copy_ && "the components of a template must be copyable");
    // Hands on the copying function too, so that a copy can serve as a template itself.
    copy.Adopt(component->copy_(*component)).copy_ = component->copy_;
  }
  for (const auto& child : original.children_) copy.CopyTree(*child, twins);
  return copy;
}

Component& Node::Adopt(std::unique_ptr<Component> component) {
  component->node_ = this;
  world_.Enrol(*component);
  return *components_.emplace_back(std::move(component));
}

Node* Node::Child(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

// Commits to the first child whose name matches: if two children are called A, the path A/B is
// sought only in the first.
Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

// Needs a parent, so neither SetParent nor MoveBehindSiblings may be called on the root.
std::vector<std::unique_ptr<Node>>::iterator Node::PlaceInParent() const {
  return std::ranges::find(parent_->children_, this, &std::unique_ptr<Node>::get);
}

void Node::SetParent(Node& parent) {
  if (&parent == parent_) return;
  // Measured before the move, because both depend on the parent.
  const Transform before = ToWorld();
  const Vec2 extent = LocalRect().Size();

  const auto place = PlaceInParent();
  // The new parent's list is a different one, thanks to the early return, so growing it leaves
  // place valid. The emptied slot is erased afterwards.
  parent.children_.push_back(std::move(*place));
  parent_->children_.erase(place);
  parent_ = &parent;

  // Between anchors, size is only what is added to the span. A node 100 wide in a parent of 300
  // has size -200; under a parent of 500 it would be 300 wide, so size becomes -200 + 100 - 300 =
  // -400.
  if (anchorMin != anchorMax) size = size + extent - LocalRect().Size();
  scale = before.scale / parent.ToWorld().scale;
  SetWorldPosition(before.origin);
  RefreshActivity();
}

void Node::MoveBehindSiblings() {
  const auto place = PlaceInParent();
  // Brings this node to the start of the list, where it is drawn first, and keeps the order of the
  // others.
  std::rotate(parent_->children_.begin(), place, place + 1);
}

void Node::Destroy() {
  doomed_ = true;
  world_.hasDoomed_ = true;
  RefreshActivity();
}

void Node::RemoveDoomed() {
  std::erase_if(components_, [](const auto& component) { return component->doomed_; });
  std::erase_if(children_, [](const auto& child) { return child->doomed_; });
  for (const auto& child : children_) child->RemoveDoomed();
}

void Node::SetActive(bool active) {
  active_ = active;
  RefreshActivity();
}

void Node::RefreshActivity() {
  const bool before = activeInTree_;
  // The whole branch knows its new state before any component hears of it.
  InheritActivity();
  // If this node's state in the tree is the same as before, nothing below it has changed either,
  // as when a node is hidden under a hidden parent.
  if (activeInTree_ != before) RefreshComponents();
}

void Node::InheritActivity() {
  activeInTree_ = active_ && !doomed_ && (!parent_ || parent_->activeInTree_);
  for (const auto& child : children_) child->InheritActivity();
}

void Node::RefreshComponents() {
  // A step may add components, and add, move or reorder children: hence the index and the copy.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->Refresh();
  // These pointers outlast a Destroy made by a step, because the node is only marked and stays in
  // memory until RemoveDoomed.
  std::vector<Node*> children(children_.size());
  std::ranges::transform(children_, children.begin(), &std::unique_ptr<Node>::get);
  for (Node* child : children) child->RefreshComponents();
}

Rect Node::LocalRect() const {
  Vec2 full = size;
  if (parent_ && anchorMin != anchorMax) {
    full = full + parent_->LocalRect().Size() * (anchorMax - anchorMin);
  }
  // The pivot is the origin: a node of 200 by 100 with pivot (0.5, 0) reaches from (-100, 0) to
  // (100, 100).
  const Vec2 corner = Vec2{} - full * pivot;
  return {corner, corner + full};
}

Vec2 Node::AnchorPoint() const {
  if (!parent_) return {};
  const Rect frame = parent_->LocalRect();
  // With anchors apart, the pivot picks the point between them. Anchors at 0 and 0.5 with pivot
  // 0.5 give 0.25, which in a centred parent 300 wide is x = -75.
  return frame.min + frame.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Transform Node::ToWorld(const Transform& parentToWorld) const {
  return {parentToWorld.Apply(LocalPosition()), parentToWorld.scale * scale};
}

}  // namespace engine
