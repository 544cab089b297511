#pragma once
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace engine {
class TimedPing;
}

// The three panels of the card-unlock video flow (confirm, no internet, no video), on the object
// "RewardedVideoCaller", and the request for the video.
class WatchRewardVideo : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> videosure;  // asks the child to confirm the video
  engine::Ref<engine::GameObject> nonet;
  engine::Ref<engine::GameObject> novideo;
  bool deleteAllKeys = false;  // set: every stored key is deleted when the behaviour starts
  std::string canvasName = "none";
  engine::Vec3 positionOfPanel{};

  static inline engine::Ref<WatchRewardVideo> instance;
  static inline std::string nameOfCanvas = "none";
  static inline engine::Vec3 initialCamerPosition{};

  WatchRewardVideo();
  void start() override;

  void ShowRewardedAd();
  void ConformVideo();
  // The ping is not used.
  void ConformVideo_Ping(bool isAvailable, const engine::TimedPing* ping);
  void Paused_Fun();
  void No_Button_Function();

 private:
  [[nodiscard]] static bool reachable();
  static void delete_every_key();
  void request_video();
};
