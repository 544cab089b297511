#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/simulated_service.h"

namespace engine {

// One download: done a few frames after it started, with the body or an error.
class DownloadOperation {
 public:
  [[nodiscard]] const std::string& url() const { return url_; }
  [[nodiscard]] bool is_done() const { return done_; }
  [[nodiscard]] bool succeeded() const { return done_ && error_.empty(); }
  [[nodiscard]] const std::string& text() const { return body_; }  // empty unless it succeeded
  [[nodiscard]] const std::string& error() const { return error_; }

 private:
  friend class WebDownloads;
  std::string url_;
  bool done_ = false;
  int frames_left_ = 0;
  std::string body_;
  std::string error_;
};

// Stand-in for plain web downloads (lists and pictures the game fetches). Tests say what each address
// serves; any other address answers "404 Not Found", and every download fails while the device is
// offline. Each request and its outcome go to the journal ("download").
class WebDownloads : public SimulatedService {
 public:
  explicit WebDownloads(Engine& engine);

  void serve(std::string url, std::string body) { served_[std::move(url)] = std::move(body); }
  void set_frames(int frames) { frames_ = frames; }

  std::shared_ptr<DownloadOperation> get(std::string url);

 private:
  void advance();

  std::map<std::string, std::string, std::less<>> served_;
  std::vector<std::shared_ptr<DownloadOperation>> running_;
  int frames_ = 3;
};

}  // namespace engine
