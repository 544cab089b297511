#include <gtest/gtest.h>

#include "app/command_line.h"

using app::parse_command_line;

TEST(CommandLineTest, ValidArgumentsFillTheOptions) {
  auto parsed = parse_command_line({"--autoplay", "--seed", "9", "--start", "MainMenu", "--until", "LoadingScene",
                                    "--minutes", "2.5", "--store", "/tmp/s.sqlite", "--journal", "/tmp/j.jsonl",
                                    "--offline", "--ads", "slow", "--screen", "1280x960", "--quiet"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  const auto& o = *parsed.options;
  EXPECT_TRUE(o.autoplay && o.offline && o.quiet);
  EXPECT_EQ(o.seed, 9u);
  EXPECT_EQ(o.start_scene, "MainMenu");
  EXPECT_EQ(o.until_scene, "LoadingScene");
  EXPECT_DOUBLE_EQ(o.minutes, 2.5);
  EXPECT_EQ(o.ads, app::AdFill::Slow);
  EXPECT_EQ(o.screen_width, 1280);
  EXPECT_EQ(o.screen_height, 960);
}

TEST(CommandLineTest, DefaultsWithoutArguments) {
  auto parsed = parse_command_line({});
  ASSERT_TRUE(parsed.options);
  EXPECT_FALSE(parsed.options->autoplay);
  EXPECT_DOUBLE_EQ(parsed.options->minutes, 30);
  EXPECT_EQ(parsed.options->ads, app::AdFill::Fill);
}

TEST(CommandLineTest, BadArgumentsAreRefusedWithOneLine) {
  const std::vector<std::vector<std::string>> cases = {
      {"--frobnicate"},      {"--seed"},          {"--seed", "-1"},       {"--seed", "12x"},
      {"--minutes", "0"},    {"--minutes", "a"},  {"--ads", "sometimes"}, {"--screen", "1280"},
      {"--screen", "0x100"}, {"--screen", "axb"}, {"--start", ""},        {"autoplay"},
  };
  for (const auto& args : cases) {
    auto parsed = parse_command_line(args);
    EXPECT_FALSE(parsed.options) << args[0];
    EXPECT_FALSE(parsed.error.empty());
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
  }
}
