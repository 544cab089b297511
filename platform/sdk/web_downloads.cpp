/*
 * Simulates downloads by counting frames. A request is journalled and queued, and the input-stage
 * hook counts it down until it finishes. Its outcome is decided in that last frame, from the
 * connection and the served addresses as they are then, and is journalled too.
 */
#include "platform/sdk/web_downloads.h"

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/sdk/network_reachability.h"

namespace engine {

WebDownloads::WebDownloads(Engine& engine) : SimulatedService(engine, "WebDownloads") {
  engine.add_stage_hook(FrameStage::Input, [this] { advance(); });
}

std::shared_ptr<DownloadOperation> WebDownloads::get(std::string url) {
  check_failure("get");
  auto operation = std::make_shared<DownloadOperation>();
  operation->url_ = std::move(url);
  operation->frames_left_ = frames_;
  record("download", {{"url", operation->url_}, {"step", "request"}});
  running_.push_back(operation);
  return operation;
}

void WebDownloads::advance() {
  const bool online = engine().system<Network>().online();
  std::vector<std::shared_ptr<DownloadOperation>> finished;
  std::erase_if(running_, [&](const std::shared_ptr<DownloadOperation>& op) {
    if (--op->frames_left_ > 0) return false;
    finished.push_back(op);
    return true;
  });
  for (const auto& op : finished) {
    auto served = served_.find(op->url_);
    // Being offline is tested first, so even a served address fails then. An address registered
    // after get() still succeeds if it is there by now.
    if (!online) op->error_ = "Cannot resolve destination host";
    else if (served == served_.end()) op->error_ = "404 Not Found";
    else op->body_ = served->second;
    op->done_ = true;
    record("download", {{"url", op->url_}, {"step", "done"}, {"error", op->error_}});
  }
}

}  // namespace engine
