// Scene data of "TestAds", the test bench of the ad manager: a button per operation, the count of
// granted rewards, and a rewarded-ad button whose reward removes a lock from the bench.
#include <string>

#include "platform/core/engine.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/method_binding.h"
#include "platform/ui/widgets/text.h"
#include "scenes/ad_object.h"
#include "scenes/ui_layout.h"
#include "services/ads/RewardedAdAdapter.h"
#include "services/ads/TestAds.h"
#include "shell/RewardedVideoAdCallers.h"

namespace scenes {

using namespace engine;

namespace {

constexpr Vec2 kScreen{1920, 1080};
constexpr Vec2 kButton{360, 120};

Button& bench_button(Engine& e, const std::string& name, GameObject& canvas, Vec2 position) {
  GameObject& object = add_ui_element(e, name, canvas, position, kButton);
  object.add_component<Image>().set_sprite(Sprite{"Bench_Button", kButton});
  return object.add_component<Button>();
}

}  // namespace

void build_test_ads(Engine& e, const std::string& max_sdk_key) {
  // Its own ad object when the bench is the first scene of a run; after the start-up scene the live
  // manager serves and this one removes itself. Its networks start only with the start-up's gate.
  add_ad_object(e, max_sdk_key);
  GameObject& canvas = e.create_object("Canvas");
  canvas.add_component<Canvas>().set_reference_resolution(kScreen);
  auto& bench = canvas.add_component<TestAds>();
  // Three columns of operations: banner, medium rectangle, full-screen ads and the rest.
  const char* const columns[3][4] = {{"BannerShow", "BannerHide", "BannerDestroy", nullptr},
                                     {"MrecShow", "MrecHide", "MrecDestroy", nullptr},
                                     {"ShowInterstitial", "ShowRewarded", "ShowPrivacyPolicy", "ReloadScene"}};
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 4 && columns[column][row]; ++row) {
      const std::string method = columns[column][row];
      const Vec2 at{-500.0f + 500.0f * static_cast<float>(column), 300.0f - 160.0f * static_cast<float>(row)};
      bench_button(e, method + "_Button", canvas, at).on_click().add_binding(MethodBinding::call(bench, method));
    }
  Text& counter = add_ui_element(e, "Reward_Counter", canvas, {0, 440}, {800, 100}).add_component<Text>();
  counter.set_text("Reward Count : 0");
  bench.RewardCounter = &counter;

  // Nothing stores the lock's key, so it stays until the adapter's reward removes it.
  GameObject& lock = add_ui_element(e, "Reward_Lock", canvas, {500, -340}, {120, 120});
  lock.add_component<Image>().set_sprite(Sprite{"Reward_Lock", {120, 120}});
  lock.add_component<Button>();
  auto& remover = lock.add_component<DestroyRewardedVideoAdCaller>();
  Button& reward = bench_button(e, "Rewarded_Adapter_Button", canvas, {0, -340});
  auto& adapter = reward.game_object().add_component<RewardedAdAdapter>();
  adapter.PlacementName = "TestAds_Adapter";
  adapter.OnRewardComplete.add_binding(MethodBinding::call(remover, "VideoWatches"));
  reward.on_click().add_binding(MethodBinding::call(adapter, "CallRewardedAd"));
}

}  // namespace scenes
