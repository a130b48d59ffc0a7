#pragma once

#include "core/Prelude.h"

namespace checkout {

/// Calls the operations that have subscribed, in order and once for each subscription. A
/// subscriber that is destroyed drops out by itself.
class Notification {
 public:
  template <class T>
  void Subscribe(T& subscriber, void (T::*operation)()) {
    std::erase_if(handlers_, [](const Handler& handler) { return !handler.subscriber; });
    handlers_.push_back({&subscriber, static_cast<Operation>(operation)});
  }

  /// Takes back the latest such subscription, if there is one.
  template <class T>
  void Unsubscribe(T& subscriber, void (T::*operation)()) {
    const auto latest = std::find_if(handlers_.rbegin(), handlers_.rend(), [&](const Handler& one) {
      return one.subscriber == &subscriber && one.operation == static_cast<Operation>(operation);
    });
    if (latest != handlers_.rend()) handlers_.erase(std::next(latest).base());
  }

  /// Goes by the subscriptions as they were when it began.
  void Raise() const {
    for (const auto& [subscriber, operation] : std::vector(handlers_)) {
      if (subscriber) (subscriber.Get()->*operation)();
    }
  }

 private:
  using Operation = void (Component::*)();
  struct Handler {
    Ref<Component> subscriber;
    Operation operation;
  };

  std::vector<Handler> handlers_;
};

}  // namespace checkout
