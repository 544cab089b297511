#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/sdk/simulated_service.h"

namespace engine {

enum class ReviewErrorCode { NoError, PlayStoreNotFound, ErrorValidatingRequest, ErrorRequestingFlow, ErrorLaunchingFlow };

struct ReviewInfo {
  int id = 0;
};

// One asynchronous step of the review flow; completes on the main thread a few frames after it starts.
class ReviewOperation {
 public:
  [[nodiscard]] bool is_done() const { return done_; }
  [[nodiscard]] ReviewErrorCode error() const { return error_; }
  [[nodiscard]] const std::optional<ReviewInfo>& result() const { return result_; }

 private:
  friend class StoreReview;
  bool done_ = false;
  int frames_left_ = 0;
  ReviewErrorCode error_ = ReviewErrorCode::NoError;
  std::optional<ReviewInfo> result_;
};

// Stand-in for the store's in-app review flow: requesting the review information and launching the flow
// with it. Tests choose the error each step completes with and how many frames it takes.
class StoreReview : public SimulatedService {
 public:
  explicit StoreReview(Engine& engine);

  void set_request_error(ReviewErrorCode error) { request_error_ = error; }
  void set_launch_error(ReviewErrorCode error) { launch_error_ = error; }
  void set_frames(int frames) { frames_ = frames; }

  std::shared_ptr<ReviewOperation> request_review_flow();
  std::shared_ptr<ReviewOperation> launch_review_flow(const ReviewInfo& info);

 private:
  std::shared_ptr<ReviewOperation> begin(ReviewErrorCode error);
  void advance();

  std::vector<std::shared_ptr<ReviewOperation>> running_;
  ReviewErrorCode request_error_ = ReviewErrorCode::NoError;
  ReviewErrorCode launch_error_ = ReviewErrorCode::NoError;
  int frames_ = 2;
  int next_info_ = 1;
};

// The review client the game makes for each request; reaches the current engine's review flow.
class ReviewManager {
 public:
  ReviewManager();
  std::shared_ptr<ReviewOperation> RequestReviewFlow() { return flow_.request_review_flow(); }
  std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) { return flow_.launch_review_flow(info); }

 private:
  StoreReview& flow_;
};

}  // namespace engine
