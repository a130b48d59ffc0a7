/*
 * Opens the window, owns the SDL services and runs the main loop. Each round of Run polls events
 * into pointer input, steps the world with the time since the last round, draws it into a list and
 * presents that list only if it differs from the one on show. It then sleeps to hold the frame
 * rate, or waits longer when the picture has been still for a while. Failures to start travel as
 * std::runtime_error up to RunApplication, which logs them and returns a failure code.
 */
#include "engine/sdl/SdlPlatform.h"

#include <SDL_image.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Visual.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlDevice.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kScreenWidth = 1280;
// At that width: 20:9, 16:9 and 4:3.
constexpr int kLowestScreen = 576;
constexpr int kUsualScreen = 720;
constexpr int kTallestScreen = 960;
constexpr SDL_Point kSmallestWindow{320, 180};
/// Once the picture has stood still this long, frames come slowly until something happens.
constexpr auto kStillAfter = 1500ms;
// Has to stay in milliseconds, because Run passes its bare count to SDL.
constexpr auto kStillFrame = 80ms;

/// Beside the program in a build, and under share/ once installed.
fs::path FindResources(const std::string& id) {
  const SdlPtr<char> base(SDL_GetBasePath());
  const fs::path here = base ? base.get() : "";
  fs::path built = here / "resources";
  fs::path installed = (here / ".." / "share" / id / "resources").lexically_normal();
  // Takes the error of a folder that cannot be examined, so that the search goes on instead of
  // throwing.
  std::error_code ignored;
  if (is_directory(built, ignored)) return built;
  if (is_directory(installed, ignored)) return installed;
  throw std::runtime_error(fmt::format("Cannot find the resources folder at {} or at {}.",
                                       built.string(), installed.string()));
}

/// SDL itself, from start to end.
struct Video {
  explicit Video(const std::string& id) {
    // The final 0 keeps a value that the user has already set.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", id.c_str(), 0);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to itself SDL falls back on drivers that show nothing, and the game would run unseen.
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    const bool unseen = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    // A driver that shows nothing is accepted if it was asked for by name through the hint or its
    // environment variable.
    if (started && (!unseen || SDL_GetHint(SDL_HINT_VIDEODRIVER))) return;
    // The destructor does not run when the constructor throws, so SDL is shut down by hand.
    SDL_Quit();
    throw std::runtime_error("Cannot open a window: no display was found.");
  }
  ~Video() {
    IMG_Quit();
    SDL_Quit();
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
};

/// The display's shape, as far as the game can follow it.
SDL_Point ScreenSize() {
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(0, &display) != 0 || SDL_RectEmpty(&display)) {
    return {kScreenWidth, kUsualScreen};
  }
  // Adding half the divisor rounds to the nearest whole number. A display of 2400 by 1080 gives
  // 576; one of 1080 by 1920 gives 2276, which the clamp brings down to 960.
  const int height = (kScreenWidth * display.h + display.w / 2) / display.w;
  return {kScreenWidth, std::clamp(height, kLowestScreen, kTallestScreen)};
}

/// The screen's size, or as much of it as the desktop has room for, in the same shape.
SDL_Point WindowSize(SDL_Point screen) {
  SDL_Rect room{};
  if (SDL_GetDisplayUsableBounds(0, &room) != 0 || SDL_RectEmpty(&room)) return screen;
  // The third candidate is the width at which the height just fits. For a screen of 1280 by 720
  // and room of 1920 by 600 it is 1066, and the height comes out as 600.
  const int width = std::min({screen.x, room.w, room.h * screen.x / screen.y});
  return {width, (width * screen.y + screen.x / 2) / screen.x};
}

SdlPtr<SDL_Window> OpenWindow(const Application& application, Resources& resources,
                              SDL_Point size) {
  // Asking for OpenGL now spares the renderer from making the window all over again.
  SdlPtr<SDL_Window> window;
  // The second attempt, without OpenGL, is made only if the first gave no window.
  for (const Uint32 graphics : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    if (window) break;
    window.reset(SDL_CreateWindow(application.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | graphics));
  }
  if (!window) throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
  if (const Sprite* icon = resources.LoadSprite(application.icon)) {
    const SdlPtr<SDL_Surface> pixels(IMG_Load(icon->picture->renderings.back().file.c_str()));
    SDL_SetWindowIcon(window.get(), pixels.get());
  }
  return window;
}

Clock::duration RefreshPeriod(SDL_Window& window) {
  constexpr int kUsualRate = 60;
  SDL_DisplayMode mode{};
  // If this fails, the zeroed mode leads to the usual rate, as does a display that reports no
  // rate.
  SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(&window), &mode);
  return Clock::duration(1s) / (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRate);
}

}  // namespace

// Everything the platform owns, in an order that matters: members are built from the top and
// destroyed from the bottom. A missing resources folder is thus reported before SDL starts, the
// window and all that uses it come after Video and are gone before SDL_Quit, and the preferences
// can ask the device for its folder.
struct SdlPlatform::Parts {
  explicit Parts(const Application& application)
      : resources(FindResources(application.id)),
        video(application.id),
        screenSize(ScreenSize()),
        window(OpenWindow(application, resources, WindowSize(screenSize))),
        renderer(*window),
        device(application.id),
        preferences(device.DataFolder() / "preferences.xml") {
    renderer.SetResolution(screenSize.x, screenSize.y);
  }

  /// Refills `pointerInput`. False once the user has asked to quit.
  bool PollEvents() {
    // Done once a frame, so that finished link openers are collected and their failures logged.
    device.CheckLinks();
    pointerInput.clear();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
      if (event.type == SDL_QUIT) return false;
      if (event.type == SDL_RENDER_DEVICE_RESET) renderer.ForgetTextures();
      // The window may have lost its picture. Forgetting what was shown makes the next Present
      // draw even if the scene has not changed.
      if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_WINDOWEVENT) shown = {};

      SDL_Point size{};
      // Asked anew for each event, as the window can be resized at any time. This is the size in
      // window units, not in pixels, to match the mouse positions.
      SDL_GetWindowSize(window.get(), &size.x, &size.y);
      const Vec2 windowSize{static_cast<float>(size.x), static_cast<float>(size.y)};
      if (const auto pointer = input.Translate(event, windowSize, renderer.Size())) {
        pointerInput.push_back(*pointer);
      }
    }
    return true;
  }

  Resources resources;
  Video video;
  SDL_Point screenSize;
  SdlPtr<SDL_Window> window;
  SdlRenderer renderer;
  SdlAudio audio;
  SdlDevice device;
  PreferencesFile preferences;
  SdlInput input;
  std::vector<PointerInput> pointerInput;
  DrawList shown;
  DrawList next;
};

SdlPlatform::SdlPlatform(const Application& application)
    : parts_(std::make_unique<Parts>(application)) {}

SdlPlatform::~SdlPlatform() = default;

Platform SdlPlatform::Services() {
  // Each call draws a fresh seed, so worlds made from separate calls do not share one.
  return {parts_->renderer,    parts_->device,    parts_->audio,
          parts_->preferences, parts_->resources, std::random_device()()};
}

void SdlPlatform::Run(World& world, const std::function<bool()>& done) {
  // A little under the refresh period, so that with vsync the display sets the pace.
  const Clock::duration shortestFrame = RefreshPeriod(*parts_->window) * 19 / 20;
  Clock::time_point frameStart = Clock::now();
  Clock::time_point lastChange = frameStart;

  // An empty `done` means running until the user quits. It is asked first, so no events are taken
  // once it says yes.
  while (!(done && done()) && parts_->PollEvents()) {
    // Measures from start to start, so the time spent sleeping counts as game time. The first step
    // gets almost none.
    const Clock::time_point previous = std::exchange(frameStart, Clock::now());
    world.Step(std::chrono::duration<float>(frameStart - previous).count(), parts_->pointerInput);
    if (Present(world)) lastChange = frameStart;

    // Passing null leaves the event in the queue for PollEvents, so the input that ends the wait
    // is not lost.
    if (frameStart - lastChange > kStillAfter) SDL_WaitEventTimeout(nullptr, kStillFrame.count());
    // Returns at once if the frame has already taken longer than this.
    std::this_thread::sleep_until(frameStart + shortestFrame);
  }
}

bool SdlPlatform::Present(World& world) {
  DrawWorld(world, parts_->next);
  if (parts_->next == parts_->shown) return false;
  // Swapping saves a copy of the list. The old picture that lands in `next` does not matter, since
  // DrawWorld refills it.
  std::swap(parts_->next, parts_->shown);
  parts_->renderer.Present(parts_->shown);
  return true;
}

int RunApplication(const Application& application,
                   const std::function<int(SdlPlatform&)>& program) {
  // The platform is destroyed before the handler runs, so the window is closed by the time the
  // failure is logged. Exceptions of other kinds pass through.
  try {
    SdlPlatform platform(application);
    return program(platform);
  } catch (const std::runtime_error& failure) {
    Log::Error("{}", failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace engine
