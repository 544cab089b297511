// What the race menu opens: store pages and web pages from downloaded lists and from its buttons, the
// news ticker and the promoted games over the download stand-in.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdk/network_reachability.h"
#include "platform/sdk/web_downloads.h"
#include "race/GameNews.h"
#include "race/store_links.h"
#include "race_fixtures.h"

using namespace engine;
using testing_support::RaceSceneTest;

namespace {

constexpr const char* kNews = "https://www.example.com/truckgame/race/news.txt";
constexpr const char* kNewsLinks = "https://www.example.com/truckgame/race/news-links.txt";
constexpr const char* kGames = "https://www.example.com/truckgame/race/games.txt";
constexpr const char* kGamesLinks = "https://www.example.com/truckgame/race/games-links.txt";

// Reads the journal from its start, so the result grows over a test: a tap that opens nothing
// shows as an unchanged list, not an empty one.
std::vector<std::string> opened(Engine& e) {
  std::vector<std::string> urls;
  for (const auto& entry : e.journal().of_type("url")) urls.push_back(entry.fields.value("url", ""));
  return urls;
}

TEST(StoreLinks, OnlyWebAddressesAndPackageIdentifiersOpen) {
  struct Case {
    const char* link;
    const char* opens;  // "" when nothing opens
  };
  // A link opens as it stands only with https and something after it. Otherwise it must be a whole
  // package identifier: parts joined by single dots, not starting with a digit. "game" has no dot,
  // and "&referrer=x" would add a parameter to the store address, so both open nothing.
  const std::vector<Case> cases = {
      {"https://www.example.com/news", "https://www.example.com/news"},
      {"com.maker.game", "market://details?id=com.maker.game"},
      {"com.maker.game_2", "market://details?id=com.maker.game_2"},
      {"http://www.example.com/news", ""},
      {"https://", ""},
      {"javascript:alert(1)", ""},
      {"intent://scan/#Intent;scheme=zxing;end", ""},
      {"file:///sdcard/secret", ""},
      {"com.maker.game&referrer=x", ""},
      {"com..game", ""},
      {"1com.maker", ""},
      {"game", ""},
      {"", ""},
      {" https://www.example.com", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    // A new engine for each case keeps the journal free of addresses opened by earlier ones.
    Engine e;
    store_links::open_link(c.link);
    const std::vector<std::string> urls = opened(e);
    if (*c.opens) EXPECT_EQ(urls, std::vector<std::string>{c.opens});
    else EXPECT_TRUE(urls.empty());
  }
}

TEST(WebDownloads, AnswersWhatIsServedAfterAFewFramesAndFailsOffline) {
  Engine e;
  auto& downloads = e.system<WebDownloads>();
  downloads.serve("https://a.example.com/list", "one\ntwo");
  auto served = downloads.get("https://a.example.com/list");
  auto missing = downloads.get("https://a.example.com/other");
  // A request is never answered within the call, so callers have to wait for is_done() and then
  // ask succeeded(): the unserved address is done as well, but failed.
  EXPECT_FALSE(served->is_done());
  e.run_frames(3);
  EXPECT_TRUE(served->succeeded());
  EXPECT_EQ(served->text(), "one\ntwo");
  EXPECT_TRUE(missing->is_done());
  EXPECT_FALSE(missing->succeeded());
  EXPECT_EQ(missing->error(), "404 Not Found");
  e.system<Network>().set_online(false);
  // The same address succeeded before, so only the lost connection can make it fail now.
  auto offline = downloads.get("https://a.example.com/list");
  e.run_frames(3);
  EXPECT_FALSE(offline->succeeded());
  EXPECT_EQ(offline->text(), "");
  // Three requests with one outcome each make six entries.
  EXPECT_EQ(e.journal().of_type("download").size(), 6u) << "each request and each outcome";
}

class MenuDownloadsTest : public RaceSceneTest {
 protected:
  void SetUp() override {
    RaceSceneTest::SetUp();
    // Has to follow the base SetUp, which starts the ad manager; with the log off, the warnings
    // checked below would not be found.
    engine.log().set_enabled(true);  // the ad manager keeps the log off outside the editor
  }
  WebDownloads& downloads() { return engine.system<WebDownloads>(); }
};

TEST_F(MenuDownloadsTest, TheNewsTickerShowsEachLineInTurnAndOpensItsLink) {
  // The empty line between the two texts is dropped before pairing, so "A red car" is the second
  // entry and takes the second link.
  downloads().serve(kNews, "New track!\r\n\r\nA red car\n");
  downloads().serve(kNewsLinks, "com.truckgame.racing\nhttp://insecure.example.com/red-car\n");
  open("MainScene");
  run(0.3);
  EXPECT_EQ(text_of("NewsText"), "New track!") << "blank lines and line ends are dropped";
  tap("NewsButton");
  EXPECT_EQ(opened(engine), std::vector<std::string>{"market://details?id=com.truckgame.racing"});
  run(6);  // the ticker's animation asks for the next line at the end of each pass
  EXPECT_EQ(text_of("NewsText"), "A red car");
  tap("NewsButton");
  EXPECT_EQ(opened(engine).size(), 1u) << "an address that is not https opens nothing";
  run(6);
  // Two entries and two passes lead back to the first.
  EXPECT_EQ(text_of("NewsText"), "New track!") << "the lines go round";
}

TEST_F(MenuDownloadsTest, WithoutTheListsTheTickerStaysEmptyAndOpensNothing) {
  // Set before the scene opens, because the menu asks for its lists as it starts.
  engine.system<Network>().set_online(false);
  open("MainScene");
  // Longer than one ticker pass, so the request for a next line is also made with no list there.
  run(7);
  EXPECT_EQ(text_of("NewsText"), "");
  tap("NewsButton");
  tap("Promo_0");
  EXPECT_TRUE(opened(engine).empty());
  EXPECT_TRUE(engine.log().contains("news.txt failed", LogLevel::Warning));
}

TEST_F(MenuDownloadsTest, PromotedGamesGetTheirPicturesAndOpenTheirLinks) {
  // Three pictures for three outcomes: the first is served, the second has the wrong scheme, and
  // the third is asked for but not served.
  downloads().serve(kGames, "https://cdn.example.com/a.png\nftp://cdn.example.com/b.png\nhttps://cdn.example.com/c.png");
  downloads().serve(kGamesLinks, "com.maker.first\nhttps://www.example.com/second");
  downloads().serve("https://cdn.example.com/a.png", "PNG");
  open("MainScene");
  run(0.5);
  // A downloaded sprite carries its address as its name and a button's own sprite the button's
  // name, so the name tells which one is shown.
  auto sprite = [&](const char* button) {
    const auto& s = object(button).get_component<Image>()->sprite();
    return s ? s->name : std::string();
  };
  EXPECT_EQ(sprite("Promo_0"), "https://cdn.example.com/a.png");
  EXPECT_EQ(sprite("Promo_1"), "Promo_1") << "a picture address that is not https is not downloaded";
  EXPECT_EQ(sprite("Promo_2"), "Promo_2") << "a picture that failed keeps the button's own";
  tap("Promo_0");
  tap("Promo_1");
  tap("Promo_2");
  // Promo_1 still opens its link although its picture was refused. Promo_2 has no third link to
  // use, so it only logs a warning.
  EXPECT_EQ(opened(engine), (std::vector<std::string>{"market://details?id=com.maker.first", "https://www.example.com/second"}));
  EXPECT_TRUE(engine.log().contains("No link for promoted game 2", LogLevel::Warning));
}

}  // namespace
