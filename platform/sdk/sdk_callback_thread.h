#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// The worker thread an outside SDK delivers its callbacks on. Callbacks run one at a time in posting
// order; they must not touch the engine (post to the main-thread dispatcher instead).
class SdkCallbackThread {
 public:
  SdkCallbackThread();
  ~SdkCallbackThread();  // runs what is still queued, then joins
  SdkCallbackThread(const SdkCallbackThread&) = delete;
  SdkCallbackThread& operator=(const SdkCallbackThread&) = delete;

  void post(std::function<void()> callback);
  // Blocks until every callback posted so far has run; false when the timeout passed first.
  bool wait_idle(std::chrono::milliseconds timeout = std::chrono::seconds(10));
  // Blocks until every callback posted so far has run, however long that takes.
  void wait_until_idle();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last: starts after, and joins before, everything above
};

}  // namespace engine
