/*
 * Fills the race menu's news ticker and promoted games from downloaded text lists. Both classes
 * fetch their two lists one after the other through download_lines, then match entries by index:
 * line or button i belongs to link i. A failed download is logged and leaves its list empty.
 */
#include "race/GameNews.h"

#include <sstream>

#include "platform/core/engine_system.h"
#include "platform/core/facades.h"
#include "platform/sdk/web_downloads.h"
#include "race/store_links.h"

using namespace engine;

namespace {

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // Takes off the carriage return of Windows line ends, so "a\r\n\r\nb" gives two entries, a and
    // b. Dropped blanks also shift the index of what follows, so a gap in one list alone breaks
    // the pairing.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// The download, or null after logging why there is none.
std::shared_ptr<DownloadOperation> finished(const std::shared_ptr<DownloadOperation>& download) {
  if (download->succeeded()) return download;
  Debug::log_warning("Download of " + download->url() + " failed: " + download->error());
  return nullptr;
}

// Downloads one plain-text list, one entry a line (blank lines skipped); ok says whether it came.
Routine download_lines(std::string url, std::vector<std::string>& lines, bool& ok) {
  // The list and flag are references into the calling routine, which must stay suspended on this
  // one until it ends; co_await ensures that.
  std::shared_ptr<DownloadOperation> download = current_system<WebDownloads>().get(std::move(url));
  auto done = [download] { return download->is_done(); };
  co_await wait_until(done);
  ok = finished(download) != nullptr;
  if (ok) lines = split_lines(download->text());
}

}  // namespace

GameNews::GameNews() {
  EXPOSE_METHODS(&GameNews::NextNews, &GameNews::viewAd);
}

Routine GameNews::Download() {
  bool news_ok = false, links_ok = false;
  co_await download_lines(newsURL, news_, news_ok);
  co_await download_lines(linksURL, links_, links_ok);
  // The first line appears only once the links request has ended too, but a failed links list does
  // not hold it back.
  if (news_ok) show();
}

void GameNews::NextNews() {
  // Also guards the remainder below against dividing by zero. With three lines, 2 wraps to 0.
  if (news_.empty()) return;
  current_ = (current_ + 1) % news_.size();
  show();
}

void GameNews::show() { newsText->set_text(news_.at(current_)); }

void GameNews::viewAd() {
  // Does nothing for a line that has no matching link.
  if (current_ < links_.size()) store_links::open_link(links_[current_]);
}

RecommendedGames::RecommendedGames() { EXPOSE_METHODS(&RecommendedGames::LoadAd); }

Routine RecommendedGames::Download() {
  std::vector<std::string> pictures;
  bool pictures_ok = false, links_ok = false;
  co_await download_lines(imagesURL, pictures, pictures_ok);
  co_await download_lines(linksURL, links_, links_ok);
  for (std::size_t i = 0; i < pictures.size() && i < gameButtons.size(); ++i) {
    if (!store_links::is_web_address(pictures[i])) {
      Debug::log_warning("Not a web address, no picture downloaded: " + pictures[i]);
      // Skips this button only; the index still advances, so later pictures stay beside their own
      // links.
      continue;
    }
    // Started, not awaited, so the pictures load side by side and a slow one does not delay the
    // others.
    start_routine(DownloadPicture(i, pictures[i]));
  }
}

// Nothing is drawn: the picture becomes the button's sprite by its address.
Routine RecommendedGames::DownloadPicture(std::size_t button, std::string address) {
  std::shared_ptr<DownloadOperation> download = current_system<WebDownloads>().get(address);
  auto done = [download] { return download->is_done(); };
  co_await wait_until(done);
  // On failure the button keeps the sprite it had.
  if (finished(download)) gameButtons[button]->set_sprite(Sprite{address});
}

void RecommendedGames::LoadAd(int id) {
  // The sign is tested before the cast, which would turn -1 into a huge index. Before the links
  // arrive, each id ends in the warning.
  if (id >= 0 && static_cast<std::size_t>(id) < links_.size()) store_links::open_link(links_[static_cast<std::size_t>(id)]);
  else Debug::log_warning("No link for promoted game " + std::to_string(id));
}
