#pragma once
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/text.h"

// A news ticker on the race menu: downloads a list of news lines and a list of links (one a line, in
// the same order) and shows the lines one after another; the text's animation calls NextNews at the
// end of each pass. viewAd opens the current line's link.
class GameNews : public engine::Behaviour {
 public:
  std::string newsURL, linksURL;
  engine::Ref<engine::Text> newsText;

  GameNews();
  void start() override { start_routine(Download()); }

  void NextNews();
  void viewAd();

  [[nodiscard]] const std::vector<std::string>& news() const { return news_; }

 private:
  engine::Routine Download();
  void show();

  std::vector<std::string> news_, links_;
  std::size_t current_ = 0;
};

// Promoted games on the race menu: downloads a list of picture addresses and a list of links into
// image buttons; LoadAd with a button's number opens its link.
class RecommendedGames : public engine::Behaviour {
 public:
  std::string imagesURL, linksURL;
  std::vector<engine::Ref<engine::Image>> gameButtons;

  RecommendedGames();
  void start() override { start_routine(Download()); }

  void LoadAd(int id);

 private:
  engine::Routine Download();
  engine::Routine DownloadPicture(std::size_t button, std::string address);

  std::vector<std::string> links_;
};
