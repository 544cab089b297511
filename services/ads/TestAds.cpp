/*
 * Drives the ad manager by hand from the scene. Each ad operation looks the manager up afresh
 * through ads(), which throws when there is none, so a manager must be live before start() shows
 * the banner.
 */
#include "services/ads/TestAds.h"

#include <string>

#include "platform/core/facades.h"
#include "platform/device/input.h"
#include "services/ads/AdsManager.h"

using namespace engine;

namespace {

AdsManager& ads() {
  AdsManager* manager = AdsManager::Instance();
  if (!manager) throw MissingObjectError("There is no live ad manager to test.");
  return *manager;
}

}  // namespace

TestAds::TestAds() {
  EXPOSE_METHODS(&TestAds::BannerShow, &TestAds::BannerHide, &TestAds::BannerDestroy, &TestAds::MrecShow,
                 &TestAds::MrecHide, &TestAds::MrecDestroy, &TestAds::ShowInterstitial, &TestAds::ShowRewarded,
                 &TestAds::ShowPrivacyPolicy, &TestAds::ReloadScene);
}

void TestAds::start() { BannerShow(); }

void TestAds::update() {
  // Two touches still return here; the third lets the call through. The flag is set before the
  // call, so fingers that stay down do not repeat it every frame.
  if (flag || Input::touch_count() <= 2) return;
  flag = true;
  ads().SetAppOpenAutoShow(false);
}

void TestAds::BannerShow() { ads().ShowBanner(); }
void TestAds::BannerHide() { ads().HideBanner(); }
void TestAds::BannerDestroy() { ads().DestroyBanner(); }
void TestAds::MrecShow() { ads().ShowMREC(); }
void TestAds::MrecHide() { ads().HideMREC(); }
void TestAds::MrecDestroy() { ads().DestroyMREC(); }
void TestAds::ShowInterstitial() { ads().ShowInterstitial("TestAds"); }

void TestAds::ShowRewarded() {
  // The reward may arrive after ReloadScene has replaced this bench, so the callback keeps a Ref
  // and checks it instead of capturing this.
  Ref<TestAds> self = this;
  ads().ShowRewarded(
      [self] {
        TestAds* bench = self.get_if_alive();
        if (!bench) return;
        ++bench->rewardCount;
        bench->RewardCounter->set_text("Reward Count : " + std::to_string(bench->rewardCount));
      },
      "TestAds_Count");
}

void TestAds::ShowPrivacyPolicy() { ads().VisitPrivacyPolicy(); }

void TestAds::ReloadScene() { Scenes::load(Scenes::active_index()); }
