/*
 * Simulates a two-step review flow through operations that the caller polls. Each step is
 * journalled, then begin() creates an operation with the configured error and frame count and
 * shares it with running_. The input-stage hook counts it down, marks it done and drops it from
 * the list.
 */
#include "platform/sdk/store_review.h"

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"

namespace engine {
namespace {

const char* error_name(ReviewErrorCode error) {
  switch (error) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
    case ReviewErrorCode::ErrorValidatingRequest: return "ErrorValidatingRequest";
    case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
  }
  // Reached only for a value that is none of the enumerators.
  return "NoError";
}

}  // namespace

StoreReview::StoreReview(Engine& engine) : SimulatedService(engine, "StoreReview") {
  engine.add_stage_hook(FrameStage::Input, [this] { advance(); });
}

std::shared_ptr<ReviewOperation> StoreReview::request_review_flow() {
  check_failure("RequestReviewFlow");
  record("review", {{"step", "request"}, {"error", error_name(request_error_)}});
  auto operation = begin(request_error_);
  // The result, like the error, is readable before is_done() turns true. Ids count up from 1, and
  // a request set to fail uses none.
  if (request_error_ == ReviewErrorCode::NoError) operation->result_ = ReviewInfo{next_info_++};
  return operation;
}

std::shared_ptr<ReviewOperation> StoreReview::launch_review_flow(const ReviewInfo& info) {
  check_failure("LaunchReviewFlow");
  record("review", {{"step", "launch"}, {"info", info.id}, {"error", error_name(launch_error_)}});
  return begin(launch_error_);
}

std::shared_ptr<ReviewOperation> StoreReview::begin(ReviewErrorCode error) {
  auto operation = std::make_shared<ReviewOperation>();
  operation->error_ = error;
  operation->frames_left_ = frames_;
  running_.push_back(operation);
  return operation;
}

void StoreReview::advance() {
  std::erase_if(running_, [](const std::shared_ptr<ReviewOperation>& op) {
    // With the default of 2, the first input stage leaves 1 and the second completes the
    // operation; a count of 0 or 1 completes at the first.
    if (--op->frames_left_ > 0) return false;
    op->done_ = true;
    return true;
  });
}

ReviewManager::ReviewManager() : flow_(Engine::current().system<StoreReview>()) {}

}  // namespace engine
