// Speed and memory. scripts/bench gives this the display and the data folder that it needs.

#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <fstream>
#include <thread>

#include "app/Application.h"
#include "core/Saved.h"
#include "counter/Cliente.h"
#include "engine/Files.h"
#include "localisation/LocalizationManager.h"
#include "support/Player.h"

namespace checkout {
namespace {

using namespace std::chrono_literals;

template <class Work>
double SecondsFor(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// "VmRSS" is a process's memory now, and "VmHWM" its peak.
double MiB(pid_t process, const std::string& figure) {
  const std::string status = ReadFile(fmt::format("/proc/{}/status", process)).value();
  return std::stod(status.substr(status.find(figure) + figure.size() + 1)) / 1024;
}

// The real program, watched from outside.

/// Whether the display, which Xvfb keeps in a file, is still black in the middle.
bool DisplayIsBlank() {
  const std::filesystem::path file = std::getenv("CHECKOUT_FRAMEBUFFER");
  std::ifstream display(file, std::ios::binary);
  std::array<char, 256> pixels{};
  display.seekg(static_cast<std::streamoff>(file_size(file) / 2))
      .read(pixels.data(), pixels.size());
  return std::ranges::count(pixels, 0) == std::ssize(pixels);
}

class RunningGame {
 public:
  pid_t process = 0;
  double secondsToFirstPicture = 0;

  RunningGame() {
    while (!DisplayIsBlank()) std::this_thread::sleep_for(10ms);
    std::string program = GAME_PROGRAM;
    const std::array<char*, 2> arguments{program.data(), nullptr};
    secondsToFirstPicture = SecondsFor([&] {
      posix_spawn(&process, GAME_PROGRAM, nullptr, nullptr, arguments.data(), environ);
      while (DisplayIsBlank()) {
        if (waitpid(process, nullptr, WNOHANG) != 0) throw std::runtime_error("The game died.");
        std::this_thread::sleep_for(1ms);
      }
    });
  }
  ~RunningGame() {
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
  }

  double CpuSeconds() const {
    clockid_t clock{};
    timespec used{};
    clock_getcpuclockid(process, &clock);
    clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
  }
};

void FirstPicture(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(RunningGame().secondsToFirstPicture);
}

void StillMenu(benchmark::State& state) {
  const RunningGame game;
  std::this_thread::sleep_for(3s);
  const double before = game.CpuSeconds();
  const double seconds = SecondsFor([&] {
    for (auto _ : state) std::this_thread::sleep_for(1s);
  });
  state.counters["%core"] = 100 * (game.CpuSeconds() - before) / seconds;
  state.counters["peakMiB"] = MiB(game.process, "VmHWM");
}

// The same game in this process, in the hands of the careful player.

class WindowedPlayer : public Player {
 public:
  explicit WindowedPlayer(int day) {
    Platform services = platform_.Services();
    services.seed = 1;
    services.preferences.SetInt(Saved::kDay, day);
    Build(services);
    Frame();
  }
  ~WindowedPlayer() { Quit(); }

  void Draw() { platform_.Present(GetWorld()); }

  double TimeFrame() {
    return SecondsFor([this] {
      Frame();
      Draw();
    });
  }

  /// The last day, at the giving of change: six goods, a whole receipt, money in both hands, the
  /// drawer open, and the gun in hand, whose sparks see to it that no frame equals the last.
  void ReachBusiestScene() {
    PlayUntil([this] { return ChangeAwaited() && ChangeOwed() > 1; });
    GiveChange(1);
    Press(Centre(At("Canvas/Todo/Pistola")));
    MoveTo(OnCounter({0, 100}));
    Draw();
  }

 private:
  Log::Redirect silence_{[](Log::Level, const std::string&) {}};
  SdlPlatform platform_{kApplication};
};

constexpr int kBusiestDay = 49;

void UpdateAndDrawList(benchmark::State& state) {
  WindowedPlayer player(kBusiestDay);
  player.ReachBusiestScene();
  DrawList list;
  for (auto _ : state) {
    player.Frame();
    DrawWorld(player.GetWorld(), list);
  }
  state.counters["quads"] = static_cast<double>(list.quads.size());
}

/// Times frames, each after a change, and reports the worst beside the mean.
void TimeFrames(benchmark::State& state, WindowedPlayer& player, std::function<void()> change) {
  double worst = 0;
  for (auto _ : state) {
    const double seconds = SecondsFor(change) + player.TimeFrame();
    state.SetIterationTime(seconds);
    worst = std::max(worst, seconds);
  }
  state.counters["worstMs"] = worst * 1000;
}

void WholeFrame(benchmark::State& state) {
  WindowedPlayer player(kBusiestDay);
  player.ReachBusiestScene();
  TimeFrames(state, player, [] {});
}

/// Every frame of the walk in, in which the new skin and the new goods are first drawn.
void CustomerArrives(benchmark::State& state) {
  constexpr int kFramesEach = 200;
  WindowedPlayer player(kBusiestDay);
  player.ReachBusiestScene();
  player.Release();
  TimeFrames(state, player, [&, frame = 0]() mutable {
    if (frame++ % kFramesEach == 0) player.nucleo->IniciarDia();
  });
}

void LanguageChanges(benchmark::State& state) {
  WindowedPlayer player(kBusiestDay);
  player.ReachBusiestScene();
  player.Release();
  player.Tap("Canvas/Todo/Pausa");
  player.TapMenu("Opciones");
  player.Draw();
  TimeFrames(state, player, [] { LocalizationManager::Instance->ChangeLanguage(); });
}

/// Draws a frame now and then, which is enough to load every picture.
void FiftyDays(benchmark::State& state) {
  constexpr int kFramesPerDrawing = 60;
  WindowedPlayer player(0);
  player.afterFrame = [&, frame = 0]() mutable {
    if (frame++ % kFramesPerDrawing == 0) player.Draw();
  };
  int day = 0;
  for (auto _ : state) {
    if (!player.FinishDay() || !player.TapMenu("Avanzar")) state.SkipWithError("Stuck.");
    if (day == 15 || day == 50) {
      state.counters[fmt::format("day{}MiB", day)] = MiB(getpid(), "VmRSS");
    }
    ++day;
  }
  state.counters["peakMiB"] = MiB(getpid(), "VmHWM");
}

constexpr auto kMs = benchmark::kMillisecond;
BENCHMARK(FirstPicture)->Iterations(10)->UseManualTime()->Unit(kMs);
BENCHMARK(StillMenu)->Iterations(10)->Unit(kMs);
// Before the others, so that the peak is its own.
BENCHMARK(FiftyDays)->Iterations(51)->Unit(kMs);
BENCHMARK(UpdateAndDrawList)->Iterations(5000)->Unit(kMs);
BENCHMARK(WholeFrame)->Iterations(600)->UseManualTime()->Unit(kMs);
BENCHMARK(CustomerArrives)->Iterations(2000)->UseManualTime()->Unit(kMs);
BENCHMARK(LanguageChanges)->Iterations(12)->UseManualTime()->Unit(kMs);

}  // namespace
}  // namespace checkout
