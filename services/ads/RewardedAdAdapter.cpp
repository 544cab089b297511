#include "services/ads/RewardedAdAdapter.h"

#include "platform/core/ref.h"
#include "services/ads/AdsManager.h"

RewardedAdAdapter::RewardedAdAdapter() { EXPOSE_METHODS(&RewardedAdAdapter::CallRewardedAd); }

void RewardedAdAdapter::CallRewardedAd() {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) throw engine::MissingObjectError("There is no live ad manager to show a rewarded ad.");
  // The reward may come after this object's scene has gone; then there is nothing left to fire.
  engine::Ref<RewardedAdAdapter> self = this;
  ads->ShowRewarded(
      [self] {
        if (RewardedAdAdapter* adapter = self.get_if_alive()) adapter->OnRewardComplete.invoke(adapter->game_object());
      },
      PlacementName);
}
