#pragma once
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "services/SplashCallback.h"

// The privacy-policy gate of the start-up scene. Until the policy has been accepted once ("PrivacyPolicy"
// = 1) it shows the policy panel and holds back the ad start-up, the first app-open request and the
// continuation; once accepted (now or in an earlier launch) it runs them, once per launch.
class SplashManager : public engine::Behaviour {
 public:
  engine::Ref<SplashCallback> Callback;
  std::string resourcePath = "Prefabs/PolicyPanel (Landscape)";  // its root carries SplashPolicyPanel
  bool ShowAppopenOnLoad = true;
  engine::Ref<engine::GameObject> PolicyPanel;  // the panel made from the template, or none

  SplashManager();
  void start() override;

 private:
  void ShowPolicyPanel();
  void Accept();
  void VisitWebsite();
  void OnPolicyAccepted();

  bool continued_ = false;  // the continuation has run in this launch
};
