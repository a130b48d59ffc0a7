#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;
struct Task;

/// What a sequence can `co_await`, besides the handle of another sequence.
struct NextFrame {};
/// Later in this frame, when everything has moved and before anything is destroyed.
struct EndOfFrame {};
/// Scaled time, and never less than a frame.
struct Seconds {
  explicit Seconds(float seconds) : value(seconds) {}
  float value;
};

/// Refers to a launched sequence. Awaiting it waits until that sequence has ended or been stopped.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  /// A sequence may end inside its own launch, so this is the only question worth asking.
  bool Running() const;
  /// Ends the sequence where it waits and destroys its locals. One that is executing right now
  /// goes on to its next wait and ends there.
  void Stop() const;

 private:
  std::weak_ptr<Task> task_;
};

/// A timed sequence: a coroutine that does nothing until a component launches it. It outlives the
/// call that made it, so its arguments go in by value.
class [[nodiscard]] Sequence {
 public:
  struct Wait {
    bool over;
    bool await_ready() const { return over; }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const {}
  };

  struct promise_type {
    Task* task = nullptr;

    Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    Wait await_transform(NextFrame) const;
    Wait await_transform(EndOfFrame) const;
    Wait await_transform(Seconds seconds) const;
    Wait await_transform(const SequenceHandle& other) const;
  };

  Sequence(Sequence&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence() { Release(); }

 private:
  friend Task;
  using Frame = std::coroutine_handle<promise_type>;

  explicit Sequence(Frame frame) : frame_(frame) {}
  void Release() {
    if (frame_) std::exchange(frame_, {}).destroy();
  }

  Frame frame_;
};

/// Runs the sequences of one world, in the order of their launch.
class Scheduler {
 public:
  SequenceHandle Launch(const Component& host, Sequence sequence);
  void StopAllOf(const Component& host);
  void StopAll();

  void BeginFrame(float deltaTime);
  void ResumeDue() { Resume(false); }
  void ResumeAtEndOfFrame() { Resume(true); }

 private:
  friend Sequence::promise_type;
  void Resume(bool endOfFrame);

  std::vector<std::shared_ptr<Task>> tasks_;
  std::uint64_t frame_ = 0;
  double time_ = 0;
};

}  // namespace engine
