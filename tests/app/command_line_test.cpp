/*
 * Checks argument parsing and the escaping of text for a terminal on plain values, without
 * starting a game. A parse gives either options or an error text: options is empty after a
 * refusal, so the tests make sure it is there before they read through it.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/terminal_text.h"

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
  // The cases mix unknown flags, missing values, malformed numbers and values out of range. A flag
  // where a value belongs counts as missing, 12x shows that text after a number is refused, and
  // 1440.5 lies just above the maximum.
  const std::vector<std::vector<std::string>> cases = {
      {"--frobnicate"},      {"--seed"},          {"--seed", "-1"},       {"--seed", "12x"},
      {"--minutes", "a"},    {"--ads", "sometimes"}, {"--screen", "1280"},
      {"--screen", "0x100"}, {"--screen", "axb"}, {"--start", ""},        {"autoplay"},
      {"--minutes", "inf"},  {"--minutes", "-inf"}, {"--minutes", "nan"}, {"--minutes", "-0.5"},
      {"--minutes", "1440.5"}, {"--store", "--autoplay"}, {"--journal", "--quiet"}, {"--seed", "-h"},
  };
  for (const auto& args : cases) {
    auto parsed = parse_command_line(args);
    EXPECT_FALSE(parsed.options) << args[0];
    EXPECT_FALSE(parsed.error.empty());
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
  }
}

TEST(CommandLineTest, MinutesRunFromZeroToADay) {
  // Both ends of the range are allowed, and 1e-3 shows that exponent form is read as well.
  for (const char* minutes : {"0", "0.0", "1440", "1e-3"}) {
    auto parsed = parse_command_line({"--minutes", minutes});
    ASSERT_TRUE(parsed.options) << minutes << ": " << parsed.error;
  }
  // The limit is written out here as 1440, so a changed kMaxMinutes fails this test until the
  // usage text and these numbers agree with it.
  EXPECT_DOUBLE_EQ(parse_command_line({"--minutes", "1440"}).options->minutes, app::kMaxMinutes);
  EXPECT_NE(app::usage().find("0 to 1440"), std::string::npos) << "the maximum is stated";
}

TEST(TerminalText, ControlCharactersAndBrokenUtf8AreEscapedTheRestKept) {
  // Each pair is the input and its expected form, where \\x stands for a visible backslash and x.
  // Literals such as "\x9b" "2J" are split because a hex escape takes in every hex digit after it
  // and would swallow the 2. The nul case passes its length, 8, since a plain C string would end
  // at the zero byte.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Construction Scene 01", "Construction Scene 01"},
      {"tab\tnew\nline\rcr", "tab\\x09new\\x0Aline\\x0Dcr"},
      {"\x1b[31mred\x1b[0m", "\\x1B[31mred\\x1B[0m"},
      {std::string("nul\0byte", 8), "nul\\x00byte"},
      {"del\x7f", "del\\x7F"},
      {"\xc2\x9b" "2J", "\\xC2\\x9B2J"},      // C1 control in UTF-8
      {"\x9b" "2J", "\\x9B2J"},              // C1 control as a raw byte
      {"caf\xc3\xa9 \xe2\x9c\x93", "caf\xc3\xa9 \xe2\x9c\x93"},  // UTF-8 letters stay
      {"\xc3", "\\xC3"},                     // cut sequence
      {"\xed\xa0\x80", "\\xED\\xA0\\x80"},   // a surrogate is not UTF-8
      {"\xc0\xaf", "\\xC0\\xAF"},           // overlong
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(app::terminal_safe(text), shown) << shown;
}
