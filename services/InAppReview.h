#pragma once
#include <memory>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/sdk/store_review.h"

// Asks the store's in-app review flow to let the child's parent rate the game without leaving it.
class InAppReview : public engine::Behaviour {
 public:
  // The last review behaviour created; the main menu reaches the prompt through it.
  static inline engine::Ref<InAppReview> Instance;

  // Starts one review request (a routine on this behaviour). After both store steps succeed it logs
  // "In app Review Successfull!" and sends the GameData event "InAppReview_Rating", "Showed".
  void ShowInGameRating();

  void awake() override { Instance = this; }

 private:
  engine::Routine Request();
  void ReportShown();
  std::shared_ptr<engine::ReviewManager> _reviewManager;  // the newest request's client
};
