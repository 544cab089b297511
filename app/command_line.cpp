/*
 * Turns the arguments into RunOptions in one pass from left to right, driven by two tables: flags
 * map to a bool member, value options to a parser that checks the text and writes its field. The
 * first argument that fails ends the pass with an error and no options. journal_clash() stands
 * apart from parsing, since it needs the final store path, and compares files rather than
 * spellings.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <system_error>

namespace app {
namespace {

// Succeeds only when the whole text is a number: "12a" stops before the end and fails, as do an
// empty text, a leading space and a plus sign. For an unsigned type a minus sign fails too.
template <class T>
bool parse_number(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

bool parse_screen(const std::string& text, RunOptions& o) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  // "1920x1080" splits at index 4 into 1920 and 1080. In "1920x1080x2" the second part is
  // "1080x2", which parse_number refuses. The options are written only after both sides pass.
  if (!parse_number(text.substr(0, x), w) || !parse_number(text.substr(x + 1), h)) return false;
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
  o.screen_width = w;
  o.screen_height = h;
  return true;
}

bool parse_minutes(const std::string& text, RunOptions& o) {
  double minutes = 0;
  // from_chars accepts "nan" and "inf" for a double, and NaN would pass both range comparisons,
  // hence the isfinite test.
  if (!parse_number(text, minutes) || !std::isfinite(minutes) || minutes < 0 || minutes > kMaxMinutes) return false;
  o.minutes = minutes;
  return true;
}

bool parse_ads(const std::string& text, RunOptions& o) {
  static const std::map<std::string, AdFill> kinds = {
      {"fill", AdFill::Fill}, {"nofill", AdFill::NoFill}, {"slow", AdFill::Slow}, {"fail", AdFill::Fail}};
  auto it = kinds.find(text);
  if (it == kinds.end()) return false;
  o.ads = it->second;
  return true;
}

using ValueParser = std::function<bool(const std::string&, RunOptions&)>;

const std::map<std::string, ValueParser>& value_options() {
  static const std::map<std::string, ValueParser> parsers = {
      {"--seed", [](const std::string& v, RunOptions& o) { return parse_number(v, o.seed); }},
      {"--start", [](const std::string& v, RunOptions& o) { o.start_scene = v; return !v.empty(); }},
      {"--until", [](const std::string& v, RunOptions& o) { o.until_scene = v; return !v.empty(); }},
      {"--minutes", parse_minutes},
      {"--store", [](const std::string& v, RunOptions& o) { o.store_file = v; return !v.empty(); }},
      {"--journal", [](const std::string& v, RunOptions& o) { o.journal_file = v; return !v.empty(); }},
      {"--ads", parse_ads},
      {"--screen", parse_screen},
  };
  return parsers;
}

const std::map<std::string, bool RunOptions::*>& flag_options() {
  static const std::map<std::string, bool RunOptions::*> flags = {
      {"--autoplay", &RunOptions::autoplay}, {"--offline", &RunOptions::offline},
      {"--quiet", &RunOptions::quiet},       {"--help", &RunOptions::help},
      {"-h", &RunOptions::help}};
  return flags;
}

// Anything that starts with "--" counts, known or not, so a misspelled option is never swallowed
// as a value. A single dash is left to the value's parser, except for "-h", which the flag table
// holds.
bool is_flag(const std::string& text) {
  return text.starts_with("--") || flag_options().contains(text) || value_options().contains(text);
}

// The same file, also when one name is a link to the other or only one of them exists yet.
bool same_file(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  // Compares the files themselves, so hard links match as well. An error here is not final: it
  // falls through to comparing resolved paths, where weakly_canonical() resolves the part that
  // exists and normalizes the rest.
  if (std::filesystem::equivalent(a, b, error)) return true;
  const auto canonical_a = std::filesystem::weakly_canonical(a, error);
  if (error) return false;
  const auto canonical_b = std::filesystem::weakly_canonical(b, error);
  return !error && canonical_a == canonical_b;
}

}  // namespace

std::string journal_clash(const std::filesystem::path& journal, const std::filesystem::path& store) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    // Appends to the name itself, where the path operator / would add a component: "game.db" gives
    // "game.db-wal". The empty suffix tests the store file.
    const std::filesystem::path file = store.native() + suffix;
    if (same_file(journal, file)) {
      return "--journal \"" + journal.string() + "\" would overwrite the preference store" +
             (*suffix ? std::string("'s ") + suffix + " file" : std::string()) + " \"" + file.string() + "\"";
    }
  }
  return "";
}

// An option given twice keeps its last value, since each match overwrites the field.
ParsedCommandLine parse_command_line(const std::vector<std::string>& arguments) {
  RunOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    if (auto flag = flag_options().find(arg); flag != flag_options().end()) {
      options.*(flag->second) = true;
      continue;
    }
    auto parser = value_options().find(arg);
    if (parser == value_options().end()) return {std::nullopt, "unknown argument '" + arg + "'"};
    // Must come before the value is read: it covers both the end of the list and a flag standing
    // where the value belongs.
    if (i + 1 >= arguments.size() || is_flag(arguments[i + 1])) return {std::nullopt, arg + " needs a value"};
    // Moves i onto the value, so the loop's own increment passes it: in "--seed 7 --quiet" the
    // next argument looked up is "--quiet".
    const std::string& value = arguments[++i];
    if (!parser->second(value, options)) return {std::nullopt, "bad value '" + value + "' for " + arg};
  }
  return {options, ""};
}

std::string usage() {
  return "usage: truckgame [--autoplay] [--seed N] [--start SCENE] [--until SCENE] [--minutes N]\n"
         "                 [--store FILE] [--journal FILE] [--offline] [--ads fill|nofill|slow|fail]\n"
         "                 [--screen WxH] [--quiet] [--help]\n"
         "  --minutes N   simulated minutes to run, 0 to " +
         std::to_string(static_cast<int>(kMaxMinutes)) + " (default 30)\n";
}

}  // namespace app
