#pragma once

#include <future>
#include <string>

namespace engine {

/// A service that shows advertisements. Every answer comes later, on the main loop, to a listener
/// that must still be there. Errors are reported by name.
class AdService {
 public:
  enum class Completion { kSkipped, kCompleted };

  class InitializationListener {
   public:
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(const std::string& error, const std::string& message) = 0;

   protected:
    ~InitializationListener() = default;
  };

  class LoadListener {
   public:
    virtual void OnAdLoaded(const std::string& placement) = 0;
    virtual void OnAdFailedToLoad(const std::string& placement, const std::string& error,
                                  const std::string& message) = 0;

   protected:
    ~LoadListener() = default;
  };

  class ShowListener {
   public:
    virtual void OnAdShowFailure(const std::string& placement, const std::string& error,
                                 const std::string& message) = 0;
    virtual void OnAdShowStart(const std::string& placement) = 0;
    virtual void OnAdShowClick(const std::string& placement) = 0;
    virtual void OnAdShowComplete(const std::string& placement, Completion state) = 0;

   protected:
    ~ShowListener() = default;
  };

  virtual std::string Name() const = 0;
  virtual bool IsSupported() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(const std::string& gameId, bool testMode,
                          InitializationListener& listener) = 0;
  virtual void Load(const std::string& placement, LoadListener& listener) = 0;
  virtual void Show(const std::string& placement, ShowListener& listener) = 0;

 protected:
  ~AdService() = default;
};

/// What every online service stands on.
class OnlineCore {
 public:
  enum class State { kUninitialized, kInitializing, kInitialized };
  struct Options {
    std::string environment;
  };

  virtual std::string Name() const = 0;
  virtual State GetState() const = 0;
  /// May throw. The result becomes ready on the main loop, and holds any later failure.
  virtual std::future<void> Initialize(const Options& options) = 0;

 protected:
  ~OnlineCore() = default;
};

}  // namespace engine
