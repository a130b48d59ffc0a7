/*
 * Starts the online core in a coroutine that checks on it once a frame, so the game keeps running
 * meanwhile.
 */
#include "services/ServicesInitializer.h"

#include <chrono>

namespace checkout {

Sequence ServicesInitializer::InitializeServices() {
  if (core->GetState() == OnlineCore::State::kInitialized) co_return;
  try {
    std::future<void> outcome = core->Initialize({.environment = "production"});
    while (outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      co_await NextFrame();
    }
    // Rethrows an exception stored in the future, which is how a failed start reaches the catch
    // below.
    outcome.get();
    Log::Info("{} inicializado correctamente.", core->Name());
  } catch (const std::exception& failure) {
    Log::Error("Error inicializando {}: {}", core->Name(), failure.what());
  }
}

}  // namespace checkout
