#pragma once

#include <memory>

namespace engine {

/// Base of whatever a Ref can point to. A copy is a new object with a life of its own.
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) {}
  Referable& operator=(const Referable&) = delete;

  std::weak_ptr<const void> Life() const { return life_; }

 protected:
  ~Referable() = default;

 private:
  std::shared_ptr<const void> life_ = std::make_shared<char>();
};

/// A pointer that reads as null once its target is gone. Anything that points to a node or a
/// component that can be destroyed holds one; plain pointers are for what lasts as the scene does.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) life_ = target->Life();
  }

  T* Get() const { return life_.expired() ? nullptr : target_; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace engine
