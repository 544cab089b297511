#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "shell/scene_fields.h"

// The loading curtain of a mission or mini-game scene: a panel with an animated title and a filling bar
// that covers the scene's first 3 s (1 s of title, 2 s of bar), asks for the banner and, from the fourth
// opening of a curtain or the menu in a launch, offers an interstitial 1.85 s after the scene opens.
// Then it deactivates its own object. Each opening raises "Ads_Show_Counter".
class Loading : public engine::Behaviour, public SceneFields {
 public:
  engine::Ref<engine::GameObject> Title;  // carries a TweenScaleHelperSplash, disabled until the title is in
  engine::Ref<engine::GameObject> Fill_Bar;
  engine::Ref<engine::GameObject> FillBar_Particles;
  bool Destroy_Banner = false;  // set: no banner request
  bool Show_Ads_Bool = true;    // whether an interstitial may be offered; decided at the start
  float Show_Ads_DelayTime = 0.85f;  // seconds from the end of the title animation to the offer

  Loading();
  void start() override;

  // Offers the interstitial for the active scene; run as a delayed call by name.
  void ShowInterstitial_WithDelay();

 private:
  void decide_show_ads();
  void request_banner();
  void animate_title();
  void title_in();
  void fill_bar();
};
