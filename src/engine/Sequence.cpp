/*
 * Runs coroutines side by side on one thread. Each `co_await` stores a condition in the task and
 * suspends, unless the awaited sequence is already over; the scheduler steps the tasks whose
 * condition holds. A frame goes through BeginFrame, then ResumeDue, then ResumeAtEndOfFrame.
 * Stopped tasks stay listed until the next BeginFrame.
 */
#include "engine/Sequence.h"

namespace engine {

/// A launched sequence and what it waits for.
struct Task {
  // All parts must hold at once. The defaults are already met, so an await sets only what it
  // needs.
  struct Condition {
    std::uint64_t frame = 0;
    double time = 0;
    bool endOfFrame = false;
    SequenceHandle other = {};
  };

  Task(const Scheduler& owner, const Component& launcher, Sequence sequence)
      : scheduler(owner), host(&launcher), body(std::move(sequence)) {
    // The awaits reach their task through this, so it must be set before the first step.
    body.frame_.promise().task = this;
  }

  void Step() {
    executing = true;
    body.frame_.resume();
    executing = false;
    // This also frees a sequence that was stopped while it executed.
    if (!running || body.frame_.done()) Stop();
  }

  void Stop() {
    running = false;
    // A coroutine must not be destroyed while it runs, so Step does it after the next suspension.
    if (!executing) body.Release();
  }

  const Scheduler& scheduler;
  const Component* host;
  Sequence body;
  Condition until;
  bool running = true;
  bool executing = false;
};

bool SequenceHandle::Running() const {
  const auto task = task_.lock();
  return task && task->running;
}

void SequenceHandle::Stop() const {
  if (const auto task = task_.lock()) task->Stop();
}

Sequence::Wait Sequence::promise_type::await_transform(NextFrame) const {
  return await_transform(Seconds(0));
}

Sequence::Wait Sequence::promise_type::await_transform(EndOfFrame) const {
  task->until = {.endOfFrame = true};
  return {false};
}

Sequence::Wait Sequence::promise_type::await_transform(Seconds seconds) const {
  // Without the slack, rounding makes 0.2 s last thirteen frames at 60 a second.
  constexpr double kSlack = 1e-6;
  const Scheduler& clock = task->scheduler;
  // The next frame is the earliest even for zero seconds, which is how NextFrame works.
  task->until = {.frame = clock.frame_ + 1, .time = clock.time_ + seconds.value - kSlack};
  return {false};
}

Sequence::Wait Sequence::promise_type::await_transform(const SequenceHandle& other) const {
  task->until = {.other = other};
  // A sequence that has ended costs no wait. A task stopped meanwhile must suspend all the same,
  // so that Step can end it.
  return {task->running && !other.Running()};
}

SequenceHandle Scheduler::Launch(const Component& host, Sequence sequence) {
  const auto task = std::make_shared<Task>(*this, host, std::move(sequence));
  // Listing the task before its first step keeps the order of launch when that step launches
  // others.
  tasks_.push_back(task);
  task->Step();
  return SequenceHandle(task);
}

// These loops go by index because any step, even a local's destructor, may launch more tasks.

void Scheduler::StopAllOf(const Component& host) {
  for (size_t i = 0; i < tasks_.size(); ++i) {
    if (tasks_[i]->host == &host) tasks_[i]->Stop();
  }
}

void Scheduler::StopAll() {
  for (size_t i = 0; i < tasks_.size(); ++i) tasks_[i]->Stop();
}

void Scheduler::BeginFrame(float deltaTime) {
  ++frame_;
  time_ += deltaTime;
  // Removal waits until here because the loops below rely on steady indices.
  std::erase_if(tasks_, [](const auto& task) { return !task->running; });
}

void Scheduler::Resume(bool endOfFrame) {
  // A sequence that ends frees those waiting for it in the same frame, hence the further rounds.
  for (bool again = true; again; endOfFrame = false) {
    again = false;
    for (size_t i = 0; i < tasks_.size(); ++i) {
      // This refers to the task, not to its list entry, which may move when a step launches
      // another.
      Task& task = *tasks_[i];
      const Task::Condition& until = task.until;
      const bool due = task.running && until.endOfFrame == endOfFrame && frame_ >= until.frame &&
                       time_ >= until.time && !until.other.Running();
      if (!due) continue;
      task.Step();
      again |= !task.running;
    }
  }
}

}  // namespace engine
