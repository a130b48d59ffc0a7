#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <utility>

/// The developer log. Lines go to standard error unless a Redirect is alive.
namespace engine::Log {

enum class Level { kInfo, kWarning, kError };
using Sink = std::function<void(Level, const std::string&)>;

/// Sends the log to a sink for as long as it lives.
class Redirect {
 public:
  explicit Redirect(Sink sink);
  ~Redirect();
  Redirect(const Redirect&) = delete;
  Redirect& operator=(const Redirect&) = delete;

 private:
  Sink previous_;
};

void Write(Level level, const std::string& line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::kInfo, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::kWarning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::kError, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::Log
