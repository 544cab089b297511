// Scene data of "TestAds", the test bench of the ad manager: a button per operation, the count of
// granted rewards, and a rewarded-ad button whose reward removes a lock from the bench.
#include <string>

#include "platform/core/engine.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/method_binding.h"
#include "scenes/ad_object.h"
#include "scenes/scene_kit.h"
#include "services/ads/RewardedAdAdapter.h"
#include "services/ads/TestAds.h"
#include "shell/RewardedVideoAdCallers.h"

using namespace engine;

namespace scenes {

void build_test_ads(Engine& e, const std::string& max_sdk_key) {
  // Its own ad object when the bench is the first scene of a run; after the start-up scene the live
  // manager serves and this one removes itself. Its networks start only with the start-up's gate.
  add_ad_object(e, max_sdk_key);
  GameObject& canvas = e.create_object("Canvas");
  canvas.add_component<Canvas>().set_reference_resolution(kFullScreen);
  auto& bench = canvas.add_component<TestAds>();
  // Three columns of operations: banner, medium rectangle, full-screen ads and the rest.
  const char* const columns[3][4] = {{"BannerShow", "BannerHide", "BannerDestroy", nullptr},
                                     {"MrecShow", "MrecHide", "MrecDestroy", nullptr},
                                     {"ShowInterstitial", "ShowRewarded", "ShowPrivacyPolicy", "ReloadScene"}};
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 4 && columns[column][row]; ++row) {
      const std::string method = columns[column][row];
      const Vec3 at{-500.0f + 500.0f * static_cast<float>(column), 300.0f - 160.0f * static_cast<float>(row), 0};
      on_tap(button(e, method + "_Button", canvas, at, {360, 120}), bench, method);
    }
  bench.RewardCounter = &text(e, "Reward_Counter", canvas, {0, 440, 0}, {800, 100}, "Reward Count : 0");

  // Nothing stores the lock's key, so it stays until the adapter's reward removes it.
  Button& lock = button(e, "Reward_Lock", canvas, {500, -340, 0}, {120, 120});
  auto& remover = lock.game_object().add_component<DestroyRewardedVideoAdCaller>();
  Button& reward = button(e, "Rewarded_Adapter_Button", canvas, {0, -340, 0}, {360, 120});
  auto& adapter = reward.game_object().add_component<RewardedAdAdapter>();
  adapter.PlacementName = "TestAds_Adapter";
  adapter.OnRewardComplete.add_binding(MethodBinding::call(remover, "VideoWatches"));
  on_tap(reward, adapter, "CallRewardedAd");
}

}  // namespace scenes
