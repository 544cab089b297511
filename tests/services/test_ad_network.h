#pragma once
// An ad network double for the ad manager's tests: ready checks and shows under the test's control,
// and the SDK's events (reward, close) delivered from the SDK's own worker thread through the
// main-thread dispatcher, as a real adapter does, in whatever order (or number) the test scripts.
// The events are handed over at a fixed moment (the show, or deliver_held()) and the main thread waits
// there until the worker has passed them on, so they reach the dispatcher's next drain however
// late the machine's load lets the worker run: a test plays the same frame for frame.
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/sdk/sdk_callback_thread.h"
#include "services/ads/AdNetworkBase.h"
#include "services/ads/AdsManager.h"
#include "services/ads/ThreadDispatcher.h"

namespace testing_support {

enum class AdEvent { Reward, Closed };

class TestAdNetwork : public AdNetworkBase {
 public:
  TestAdNetwork(std::string network, engine::SdkCallbackThread* sdk) : network_(std::move(network)), sdk_(sdk) {}

  // What the SDK will deliver after the next show of each kind.
  std::vector<AdEvent> rewarded_script = {AdEvent::Reward, AdEvent::Closed};
  std::vector<AdEvent> interstitial_script = {AdEvent::Closed};
  bool hold_events = false;  // keep the next show's events until deliver_held()

  bool interstitial_loaded = false;
  bool rewarded_loaded = false;
  bool banner_created = false;
  bool banner_loaded = false;
  bool app_open_on_load = false;
  int interstitial_loads = 0;
  int rewarded_loads = 0;
  int interstitials_shown = 0;
  int rewarded_shown = 0;
  int app_open_requests = 0;
  std::vector<std::string> calls;  // banner, MREC and app-open calls, "name@time"

  void Initialize() override { isInitialized = true; }
  void set_initialized(bool on) { isInitialized = on; }

  bool HasInterstitial(bool doRequest) override {
    if (!isInitialized) return false;
    if (interstitial_loaded) return true;
    if (doRequest) ++interstitial_loads;
    return false;
  }
  bool HasRewarded(bool doRequest) override {
    if (!isInitialized) return false;
    if (rewarded_loaded) return true;
    if (doRequest) ++rewarded_loads;
    return false;
  }

  void ShowInterstitial() override {
    ++interstitials_shown;
    interstitial_loaded = false;
    deliver(interstitial_script, /*close_rewards=*/true);
  }
  void ShowRewarded() override {
    ++rewarded_shown;
    rewarded_loaded = false;
    deliver(rewarded_script, /*close_rewards=*/false);
  }

  void ShowBanner() override { note("ShowBanner"); }
  void ShowBanner_Priorty() override { note("ShowBanner_Priorty"); }
  void HideBanner() override { note("HideBanner"); }
  void DestroyBanner() override { note("DestroyBanner"); }
  void CreateBanner() override { banner_created = true; note("CreateBanner"); }
  bool IsBannerCreated() const override { return banner_created; }
  bool IsBannerLoaded() const override { return banner_loaded; }
  void ShowMREC() override { note("ShowMREC"); }
  void HideMREC() override { note("HideMREC"); }
  void DestroyMREC() override { note("DestroyMREC"); }
  void ShowAppOpen() override { ++app_open_requests; }
  void SetShowAppOpenOnLoad(bool value) override { app_open_on_load = value; }

  // Sends the events kept back by hold_events, from the SDK thread.
  void deliver_held() {
    post_and_wait(held_);
    held_.clear();
  }

 private:
  void note(const std::string& call) {
    calls.push_back(call + "@" + std::to_string(engine().clock().time()));
  }

  // Reward events and interstitial closes run the manager's pending reward on the main thread; a
  // rewarded ad's close only ends the show.
  void deliver(const std::vector<AdEvent>& script, bool close_rewards) {
    std::vector<std::function<void()>> posts;
    for (AdEvent event : script) {
      const bool rewards = event == AdEvent::Reward || close_rewards;
      auto post = [rewards] {
        ThreadDispatcher::Enqueue([rewards] {
          if (!rewards) return;
          if (AdsManager* manager = AdsManager::Instance()) manager->InvokeReward();
        });
      };
      (hold_events ? held_ : posts).push_back(post);
    }
    post_and_wait(posts);
  }

  void post_and_wait(const std::vector<std::function<void()>>& posts) {
    if (posts.empty()) return;
    for (const auto& post : posts) sdk_->post(post);
    sdk_->wait_until_idle();
  }

  std::string network_;
  engine::SdkCallbackThread* sdk_;
  std::vector<std::function<void()>> held_;
};

}  // namespace testing_support
