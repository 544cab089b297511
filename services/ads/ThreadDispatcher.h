#pragma once
#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include "platform/core/behaviour.h"

// Moves SDK callbacks from the SDKs' threads onto the main thread. Any thread may Enqueue; a hidden
// persistent dispatcher object drains the queue once per frame at the end of the frame (after every
// update, routine and animation). Its lock is the only lock of the ad framework.
class ThreadDispatcher : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  // True while a dispatcher object exists (main thread).
  static inline bool isInitialized = false;

  // Creates the dispatcher object once; a later call does nothing while it exists.
  static void Initialize();
  // Any thread: adds an action to run on the main thread at the next drain. Actions posted before the
  // dispatcher object exists wait for its first drain. An action that a running action posts (on the
  // main thread) joins the running drain, after what was queued before it.
  static void Enqueue(Action action);

  // Main thread: runs the actions queued when it is called, in posting order, and what they post in
  // turn; returns how many ran. The batch is taken under the lock and run with the lock released, so
  // another thread that posts meanwhile never waits for the actions, and what it posts waits for the
  // next drain: a worker posting without pause cannot hold the main thread in one drain. A throwing
  // action is reported ("UseLogs" 1: to the plug-in log, else to AppMetrica) and the next one runs.
  // An empty queue costs one atomic load and takes no lock.
  static std::size_t RunQueuedActions();

  // Drops every queued action and forgets the dispatcher object: a new run in the same process.
  static void reset_run_state();

  void awake() override;
  void on_disable() override;

 private:
  struct Queue {
    std::mutex lock;
    std::deque<Action> actions;
    std::atomic<bool> empty{true};  // written under the lock only; read without it by the drain
  };
  static Queue& queue();  // made at first use, from whichever thread uses it first
  static void RunGuarded(Action& action) noexcept;
  static void ReportException(const std::exception& e) noexcept;
};
