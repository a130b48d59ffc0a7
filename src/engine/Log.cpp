/*
 * Keeps one current sink for the whole program, which Write calls and a Redirect swaps for its
 * own.
 */
#include "engine/Log.h"

#include <array>
#include <cstdio>

namespace engine::Log {
namespace {

Sink& CurrentSink() {
  static Sink sink = [](Level level, const std::string& line) {
    constexpr std::array kNames{"info", "warning", "error"};
    std::fprintf(stderr, "[%s] %s\n", kNames.at(static_cast<size_t>(level)), line.c_str());
  };
  return sink;
}

}  // namespace

Redirect::Redirect(Sink sink) : previous_(std::exchange(CurrentSink(), std::move(sink))) {}

// Puts back the sink it found, so nested redirects must end in the reverse order of their
// creation.
Redirect::~Redirect() { CurrentSink() = std::move(previous_); }

void Write(Level level, const std::string& line) { CurrentSink()(level, line); }

}  // namespace engine::Log
