#pragma once

#include "core/Prelude.h"
#include "engine/Services.h"

namespace checkout {

/// Starts the online core as the scene is created, and logs how that went. Nothing waits for it.
class ServicesInitializer : public Component {
 public:
  OnlineCore* core = nullptr;

 private:
  void OnCreate() override { Launch(InitializeServices()); }
  Sequence InitializeServices();
};

}  // namespace checkout
