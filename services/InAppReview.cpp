#include "services/InAppReview.h"

#include "platform/core/facades.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

engine::WaitPredicate until_done(const std::shared_ptr<engine::ReviewOperation>& operation) {
  return engine::wait_until([operation] { return operation->is_done(); });
}

}  // namespace

void InAppReview::ShowInGameRating() { start_routine(Request()); }

// The waits are named locals: g++ 12 destroys a temporary with a non-trivial destructor (such as a lambda
// holding a shared_ptr) twice when it sits in a co_await expression.
engine::Routine InAppReview::Request() {
  _reviewManager = std::make_shared<engine::ReviewManager>();
  // Each request keeps its own client alive: a second request replaces the field, not this one's client.
  const std::shared_ptr<engine::ReviewManager> client = _reviewManager;
  const std::shared_ptr<engine::ReviewOperation> request = client->RequestReviewFlow();
  engine::WaitPredicate request_done = until_done(request);
  co_await request_done;
  if (request->error() != engine::ReviewErrorCode::NoError || !request->result()) co_return;
  const std::shared_ptr<engine::ReviewOperation> launch = client->LaunchReviewFlow(*request->result());
  engine::WaitPredicate launch_done = until_done(launch);
  co_await launch_done;
  if (launch->error() != engine::ReviewErrorCode::NoError) co_return;
  ReportShown();
}

void InAppReview::ReportShown() {
  engine::Debug::log("In app Review Successfull!");
  AnalyticsManager::ReportCustomEvent(AnalyticsType::GameData, {"InAppReview_Rating", "Showed"});
}
