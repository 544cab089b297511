#pragma once
#include <functional>
#include <map>
#include <mutex>

// An event without arguments whose handlers may be added and removed from any thread.
class ToolEvent {
 public:
  int add(std::function<void()> handler);
  void remove(int handle);
  void raise();

 private:
  std::mutex lock_;
  std::map<int, std::function<void()>> handlers_;
  int next_ = 1;
};
