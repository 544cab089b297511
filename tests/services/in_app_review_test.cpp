/*
 * Drives the in-app review flow against a scripted store and checks what reaches the engine's
 * journal and log. The table presets the outcome of the two store steps, request and launch, then
 * boots a scene holding the review component and calls it through its static instance. That
 * instance outlives a single test, so both the table and the last test put the statics back before
 * booting.
 */
#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "platform/sdk/store_review.h"
#include "services/InAppReview.h"
#include "services/ads_test_fixture.h"

namespace {

struct ReviewCase {
  const char* name;
  engine::ReviewErrorCode request_error;
  engine::ReviewErrorCode launch_error;
  int requests;
  std::size_t launches;
  std::size_t events;
};

class InAppReviewTable : public ::testing::Test, public ::testing::WithParamInterface<ReviewCase> {
 protected:
  InAppReviewTable() { testing_support::reset_game_statics(); }
  engine::Engine engine;
};

TEST_P(InAppReviewTable, ReportsOnlyWhenBothStoreStepsSucceed) {
  const ReviewCase& c = GetParam();
  auto& flow = engine.system<engine::StoreReview>();
  flow.set_request_error(c.request_error);
  flow.set_launch_error(c.launch_error);
  engine.scenes().register_scene("MainMenu", [](engine::Engine& e) { e.create_object("Review").add_component<InAppReview>(); });
  engine.boot();
  // Stops the test here if the scene left no instance, since the loop below goes through it.
  ASSERT_TRUE(InAppReview::Instance);
  for (int i = 0; i < c.requests; ++i) InAppReview::Instance->ShowInGameRating();
  engine.run_for(1);

  std::size_t launches = 0;
  // Adding the comparison's bool counts the launch steps only; other review steps in the journal
  // add 0.
  for (const auto& line : engine.journal().of_type("review")) launches += line.fields["step"] == "launch";
  EXPECT_EQ(launches, c.launches);
  auto events = engine.journal().of_type("analytics");
  ASSERT_EQ(events.size(), c.events);
  for (const auto& e : events) EXPECT_EQ(e.fields["json"], R"({"InAppReview_Rating":"Showed"})");
  EXPECT_EQ(engine.log().contains("In app Review Successfull!", engine::LogLevel::Info), c.events > 0);
}

using engine::ReviewErrorCode;
// LaunchError expects 1 launch and 0 events: a failing launch is still journalled as a step, but
// nothing is reported for it.
INSTANTIATE_TEST_SUITE_P(
    Flow, InAppReviewTable,
    ::testing::Values(ReviewCase{"Success", ReviewErrorCode::NoError, ReviewErrorCode::NoError, 1, 1, 1},
                      ReviewCase{"RequestError", ReviewErrorCode::ErrorRequestingFlow, ReviewErrorCode::NoError, 1, 0, 0},
                      ReviewCase{"LaunchError", ReviewErrorCode::NoError, ReviewErrorCode::ErrorLaunchingFlow, 1, 1, 0},
                      ReviewCase{"TwoRequestsInARow", ReviewErrorCode::NoError, ReviewErrorCode::NoError, 2, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InAppReview, ASceneChangeEndsARequest) {
  testing_support::reset_game_statics();
  engine::Engine engine;
  engine.scenes().register_scene("MainMenu", [](engine::Engine& e) { e.create_object("Review").add_component<InAppReview>(); });
  engine.scenes().register_scene("LoadingScene", [](engine::Engine&) {});
  engine.boot();
  // The request is still open when the scene is replaced. Running for a second afterwards gives a
  // surviving request time to report, which the empty analytics list rules out.
  InAppReview::Instance->ShowInGameRating();
  engine.scenes().load("LoadingScene");
  engine.run_for(1);
  EXPECT_FALSE(InAppReview::Instance);
  EXPECT_TRUE(engine.journal().of_type("analytics").empty());
}

}  // namespace
