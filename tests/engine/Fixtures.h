#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/World.h"
#include "engine/headless/HeadlessPlatform.h"

namespace engine {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

using Events = std::vector<std::string>;

inline void PrintTo(Vec2 v, std::ostream* out) { *out << fmt::format("({}, {})", v.x, v.y); }
inline void PrintTo(const Rect& r, std::ostream* out) {
  *out << testing::PrintToString(r.min) << " to " << testing::PrintToString(r.max);
}
inline void PrintTo(const HeadlessPlatform::LogLine& line, std::ostream* out) { *out << line.text; }

inline constexpr float kHair = 0.01f;

MATCHER_P2(IsAt, x, y, "") {
  return Distance(arg, {static_cast<float>(x), static_cast<float>(y)}) < kHair;
}

inline auto Spans(float left, float bottom, float right, float top) {
  return AllOf(Field(&Rect::min, IsAt(left, bottom)), Field(&Rect::max, IsAt(right, top)));
}

inline auto Logged(Log::Level level, const std::string& words) {
  return AllOf(Field(&HeadlessPlatform::LogLine::level, level),
               Field(&HeadlessPlatform::LogLine::text, HasSubstr(words)));
}

/// A layout that is measured from the bottom left corner of the parent.
inline Layout Box(Vec2 corner, Vec2 size) {
  return {.position = corner, .size = size, .pivot{0, 0}, .anchorMin{0, 0}};
}

/// An empty folder that is removed with all that was put in it.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "little-checkout-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder.");
    path_ = pattern;
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder() { remove_all(path_); }

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Notes the gestures that reach it, and lets a test refuse drags.
struct Touchable : Component, PressHandler, DragHandler {
  Events events;
  bool refusesDrags = false;
  Vec2 begunAt;
  Vec2 travelled;
  Vec2 endedAt;

  void OnPress(const PointerEvent&) override { events.push_back("press"); }
  void OnRelease() override { events.push_back("release"); }
  void OnClick() override { events.push_back("click"); }
  void OnDragBegin(PointerEvent& event) override {
    events.push_back("begin");
    begunAt = event.position;
    event.cancelDrag = refusesDrags;
  }
  void OnDrag(const PointerEvent& event) override {
    events.push_back("drag");
    travelled = travelled + event.delta;
  }
  void OnDragEnd(const PointerEvent& event) override {
    events.push_back("end");
    endedAt = event.position;
  }
};

/// An empty world on a headless screen of 1280 by 720, at sixty frames a second.
class WorldTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }

  /// A child that the pointer can hit.
  static Node& AddTarget(Node& parent, Vec2 corner, Vec2 size) {
    Node& node = parent.AddChild("Target", Box(corner, size));
    node.Add<Image>().takesHits = true;
    return node;
  }

  DrawList Draw() {
    DrawList list;
    DrawWorld(world, list);
    return list;
  }

  /// What has been noted since the last call.
  Events Take() { return std::exchange(events, {}); }

  // Before the world, because sequences may write to it as the world ends.
  Events events;
  HeadlessPlatform platform{RESOURCES_DIR};
  World world{platform.Services(1)};
  Node& stage = world.Root().AddChild("Stage", kFillParent);
};

}  // namespace engine
