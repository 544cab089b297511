/*
 * Checks what a KeyValueStore keeps, reports and refuses. The file-backed tests change a store,
 * commit or close it, then reopen the same file and read back, so that the values come from disk
 * and not from memory; some also count the rows in the file. Tests of dirty tracking, NaN and the
 * change listener need no disk and use an in-memory store. The last group points HOME and
 * XDG_DATA_HOME into a temp folder to check where the default file goes, and restores both
 * afterwards.
 */
#include "platform/store/key_value_store.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "store_test_support.h"

namespace engine {
namespace {

using testing::TempDir;

// A StoreValue holds one kind at a time, so one of these branches runs. A new kind would need a
// branch here and in expect_value, or its cases would pass through unwritten and unchecked.
void set_value(KeyValueStore& store, const std::string& key, const StoreValue& value) {
  if (const int* number = std::get_if<int>(&value)) store.set_int(key, *number);
  if (const float* number = std::get_if<float>(&value)) store.set_float(key, *number);
  if (const std::string* text = std::get_if<std::string>(&value)) store.set_string(key, *text);
}

// Reads the key as the kind `expected` holds; floats compare by bits so -0.0 and infinities count.
void expect_value(const KeyValueStore& store, const std::string& key, const StoreValue& expected) {
  // The defaults here and below (-7, -7.0f, "fallback") are values that no round-trip case stores,
  // so a lost key shows up as a mismatch.
  if (const int* number = std::get_if<int>(&expected)) {
    EXPECT_EQ(store.get_int(key, -7), *number) << key;
  }
  if (const float* number = std::get_if<float>(&expected)) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store.get_float(key, -7.0f)), std::bit_cast<std::uint32_t>(*number))
        << key;
  }
  if (const std::string* text = std::get_if<std::string>(&expected)) {
    EXPECT_EQ(store.get_string(key, "fallback"), *text) << key;
  }
}

// A store on a fresh file in a scratch folder; `reopen` closes it and opens the file again, as the next
// launch does, with nothing to report.
class KeyValueStoreFile : public ::testing::Test {
 protected:
  void reopen() {
    // The old store has to close first. With the assignment alone, open_file would run while the
    // old store still held the file and its uncommitted changes.
    store.reset();
    std::vector<std::string> messages;
    store = KeyValueStore::open_file(file, &messages);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty vector.
    EXPECT_TRUE(messages.empty()) << messages.front();
  }

  // The order matters: file is built from dir and store from file. Destruction runs backwards, so
  // the store closes before its folder object goes.
  TempDir dir;
  const std::filesystem::path file = dir / "prefs.sqlite";
  std::unique_ptr<KeyValueStore> store = KeyValueStore::open_file(file);
};

// Keys must differ, since all cases go into one store and a repeated key would overwrite the
// earlier value. The value with a nul passes its length, 3, because the constructor would
// otherwise stop after "a".
const std::vector<std::pair<std::string, StoreValue>> kRoundTripCases = {
    {"int zero", 0},
    {"int max", INT_MAX},
    {"int min", INT_MIN},
    {"Level  2", 3},
    {"float", 3.14159f},
    {"float negative zero", -0.0f},
    {"float max", FLT_MAX},
    {"float smallest", std::numeric_limits<float>::denorm_min()},
    {"float infinity", std::numeric_limits<float>::infinity()},
    {"float minus infinity", -std::numeric_limits<float>::infinity()},
    {"string empty", std::string()},
    {"string", std::string("MainMenu")},
    {"string long", std::string(100000, 'x')},
    {"string with nul", std::string("a\0b", 3)},
    {"", std::string("empty key")},
};

TEST_F(KeyValueStoreFile, EveryKindRoundTripsAcrossReopen) {
  for (int padding : {0, 40}) {
    // With padding keys sorting after the cases, the cases are written as one many-row statement.
    for (const auto& [key, value] : kRoundTripCases) set_value(*store, key, value);
    // The first pass commits 15 rows, the second 55.
    for (int i = 0; i < padding; ++i) store->set_int("~padding " + std::to_string(i), i);
    store->save();
    EXPECT_FALSE(store->dirty());

    reopen();
    for (const auto& [key, value] : kRoundTripCases) expect_value(*store, key, value);
    // Leaves an empty file for the next pass. There is no save() here: the delete is still pending
    // and gets committed when reopen() closes the store.
    store->delete_all();
    reopen();
  }
}

TEST_F(KeyValueStoreFile, OverwritesIncludingAKindChangeRoundTrip) {
  store->set_int("coins", 10);
  store->set_int("kind changes", 1);
  ASSERT_TRUE(store->commit_if_dirty());

  reopen();
  store->set_int("coins", 25);
  store->set_string("kind changes", "now a string");
  ASSERT_TRUE(store->commit_if_dirty());

  reopen();
  EXPECT_EQ(store->get_int("coins"), 25);
  EXPECT_EQ(store->get_string("kind changes"), "now a string");
  // The old int must be gone, not merely hidden behind the string. The row count of 2 confirms it:
  // a change of kind replaces the row instead of adding a third.
  EXPECT_EQ(store->get_int("kind changes", -1), -1);
  EXPECT_EQ(testing::count_rows(file), 2);
}

TEST_F(KeyValueStoreFile, KeysAndValuesWithSqlFragmentsAreStoredVerbatim) {
  // The text with a nul gives its length, 10, to keep the part after the nul. One literal is split
  // before its "e" because that letter is a hex digit and would be read as part of the escape.
  const std::vector<std::string> texts = {
      "'",
      "''",
      "\"",
      "a'); DROP TABLE prefs; --",
      "; DELETE FROM prefs;",
      "x' OR '1'='1",
      "?1 ?2 :key @value $kind",
      "%s %d %n",
      "back\\slash",
      "line\nbreak\ttab",
      std::string("nul\0inside", 10),
      "Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x9A\x9A",
      "SkipLevel_Assembling_",
  };
  for (const std::string& text : texts) {
    store->set_string(text, "value " + text);
    // Each text is used in two keys, so 13 texts must give 26 rows. A fragment that ran as SQL and
    // dropped or deleted rows would break that count.
    store->set_int("int " + text, 1);
  }
  store->save();

  reopen();
  for (const std::string& text : texts) {
    EXPECT_EQ(store->get_string(text), "value " + text);
    EXPECT_EQ(store->get_int("int " + text), 1);
  }
  EXPECT_EQ(testing::count_rows(file), static_cast<long long>(texts.size() * 2));
}

TEST_F(KeyValueStoreFile, DeletesSurviveReopen) {
  store->set_int("kept", 1);
  store->set_int("deleted", 2);
  store->set_string("also deleted", "x");
  store->save();

  // The keys were saved first, so these deletes must remove rows that are already in the file, not
  // just cancel pending sets.
  store->delete_key("deleted");
  store->delete_key("also deleted");
  store->save();

  reopen();
  EXPECT_TRUE(store->has_key("kept"));
  EXPECT_FALSE(store->has_key("deleted"));
  EXPECT_FALSE(store->has_key("also deleted"));
}

TEST_F(KeyValueStoreFile, DeleteAllRemovesEverythingAndKeepsLaterSetsOfTheSameFrame) {
  for (int i = 0; i < 50; ++i) store->set_int("key " + std::to_string(i), i);
  store->save();

  store->delete_all();
  EXPECT_FALSE(store->has_key("key 3"));
  store->set_int("key 3", 33);  // same frame, after the delete
  store->set_string("new", "n");
  // One commit carries both the delete and the two later sets. The delete has to take effect
  // first: of the 50 old rows none may stay, and both new ones must, which leaves 2.
  ASSERT_TRUE(store->commit_if_dirty());

  reopen();
  EXPECT_EQ(testing::count_rows(file), 2);
  EXPECT_EQ(store->get_int("key 3"), 33);
  EXPECT_EQ(store->get_string("new"), "n");

  store->delete_all();
  store->save();
  reopen();
  EXPECT_EQ(testing::count_rows(file), 0);
  EXPECT_FALSE(store->has_key("key 3"));
}

TEST_F(KeyValueStoreFile, ClosingCommitsWhatIsStillPending) {
  store->set_int("set after the last frame", 5);
  // Nothing was saved or committed, so the value can be in the file only if destroying the old
  // store wrote it.
  reopen();
  EXPECT_EQ(store->get_int("set after the last frame"), 5);
}

// Reads of an absent key or of a key of another kind give the caller's default.
TEST_F(KeyValueStoreFile, MistypedAndAbsentKeysReadAsTheDefault) {
  store->set_int("int", 7);
  store->set_float("float", 2.5f);
  store->set_string("string", "text");
  // After this the kinds come from the file, which shows that they are stored along with the
  // values.
  reopen();

  EXPECT_EQ(store->get_int("absent"), 0);
  EXPECT_EQ(store->get_float("absent"), 0.0f);
  EXPECT_EQ(store->get_string("absent"), "");
  // The defaults differ from the stored values, so a conversion would be noticed: reading the
  // float 2.5 as an int must give 4, not 2.
  EXPECT_EQ(store->get_int("float", 4), 4);
  EXPECT_EQ(store->get_int("string", 4), 4);
  EXPECT_EQ(store->get_float("int", 1.5f), 1.5f);
  EXPECT_EQ(store->get_float("string", 1.5f), 1.5f);
  EXPECT_EQ(store->get_string("int", "d"), "d");
  EXPECT_EQ(store->get_string("float", "d"), "d");
  EXPECT_TRUE(store->has_key("int"));
  EXPECT_TRUE(store->has_key("float"));
  EXPECT_TRUE(store->has_key("string"));
  EXPECT_FALSE(store->has_key("absent"));
}

TEST(KeyValueStore, InMemoryStoreKeepsValuesAndCommitsWithoutAFile) {
  auto store = KeyValueStore::in_memory();
  // Nothing is pending yet, so the result is false; the same call after the changes below returns
  // true.
  EXPECT_FALSE(store->commit_if_dirty());
  store->set_int("a", 1);
  store->set_string("b", "x");
  store->delete_key("b");
  EXPECT_TRUE(store->dirty());
  EXPECT_TRUE(store->commit_if_dirty());
  EXPECT_FALSE(store->dirty());
  EXPECT_EQ(store->get_int("a"), 1);
  EXPECT_FALSE(store->has_key("b"));
  store->delete_all();
  EXPECT_FALSE(store->has_key("a"));
}

TEST(KeyValueStore, OnlyRealChangesMakeTheStoreDirty) {
  auto store = KeyValueStore::in_memory();
  store->set_int("int", 1);
  store->set_float("float", 0.0f);
  store->set_string("string", "s");
  store->save();

  store->set_int("int", 1);
  store->set_float("float", 0.0f);
  store->set_string("string", "s");
  store->delete_key("absent");
  store->delete_all();
  EXPECT_TRUE(store->dirty()) << "delete_all of present keys is a change";
  store->save();
  store->delete_all();
  EXPECT_FALSE(store->dirty()) << "delete_all of an empty store is not";

  // delete_all removed the key, so it is set and saved again first. Otherwise -0.0 would simply be
  // a new key and make the store dirty without any comparison with 0.0.
  store->set_float("float", 0.0f);
  store->save();
  store->set_float("float", -0.0f);
  EXPECT_TRUE(store->dirty()) << "-0.0 differs from 0.0";
}

TEST(KeyValueStore, NaNIsRefusedAndLeavesTheKeyAsItWas) {
  auto store = KeyValueStore::in_memory();
  store->set_float("speed", 1.0f);
  // Saving first makes the store clean, so the dirty() check below shows that the refused set left
  // nothing pending.
  store->save();
  EXPECT_THROW(store->set_float("speed", std::nanf("")), StoreError);
  EXPECT_EQ(store->get_float("speed"), 1.0f);
  EXPECT_FALSE(store->dirty());
}

TEST(KeyValueStore, ListenerHearsEverySetAndEveryDeletedKey) {
  auto store = KeyValueStore::in_memory();
  std::vector<std::pair<std::string, std::optional<StoreValue>>> heard;
  store->set_change_listener(
      [&heard](const std::string& key, const std::optional<StoreValue>& value) { heard.emplace_back(key, value); });

  store->set_int("b", 1);
  store->set_int("b", 1);
  store->set_float("c", 0.5f);
  store->set_string("a", "x");
  store->delete_key("b");
  store->delete_key("absent");
  store->set_int("d", 4);
  store->delete_all();

  // A set is heard even when the value stays the same, hence "b" twice, while deleting an absent
  // key is silent. An empty optional means deleted. delete_all reports in key order a, c, d,
  // although the keys were set in the order c, a, d.
  const std::vector<std::pair<std::string, std::optional<StoreValue>>> expected = {
      {"b", StoreValue(1)},   {"b", StoreValue(1)},   {"c", StoreValue(0.5f)}, {"a", StoreValue(std::string("x"))},
      {"b", std::nullopt},    {"d", StoreValue(4)},   {"a", std::nullopt},     {"c", std::nullopt},
      {"d", std::nullopt},
  };
  EXPECT_EQ(heard, expected);
}

struct DataHomeCase {
  const char* name;
  std::optional<std::string> xdg_data_home;  // a leading '/' puts it under the temp folder
  std::string expected;                     // relative to the temp folder
  // GoogleTest finds this through the argument's type and prints the case name instead of the
  // object's raw bytes.
  friend void PrintTo(const DataHomeCase& test, std::ostream* out) { *out << test.name; }
};

class DefaultPath : public ::testing::TestWithParam<DataHomeCase> {
 protected:
  void SetUp() override {
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      // Copied into a string, because the pointer from getenv may stop being valid once the test
      // calls setenv. An empty optional records that the variable was unset, which is not the same
      // as set but empty.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_P(DefaultPath, LiesInTheUsersDataFolderWhichItCreates) {
  const DataHomeCase& test = GetParam();
  TempDir dir;
  // Set in every case, so that a fallback to the home folder creates its directories under the
  // temp folder and not in the real home.
  setenv("HOME", (dir / "home").c_str(), 1);
  if (!test.xdg_data_home) {
    unsetenv("XDG_DATA_HOME");
  } else {
    const std::string& value = *test.xdg_data_home;
    // "/data" becomes the temp folder's path followed by "/data", while "relative/data" and the
    // empty value are passed as they are. setenv copies the text, so the temporary string may go
    // afterwards.
    setenv("XDG_DATA_HOME", (value.starts_with("/") ? dir.path().string() + value : value).c_str(), 1);
  }

  const auto path = KeyValueStore::default_path("a-game");
  EXPECT_EQ(path, dir / test.expected);
  EXPECT_TRUE(std::filesystem::is_directory(path.parent_path()));
}

// Only the absolute path is used; unset, empty and relative values all fall back to .local/share
// under HOME. The case names become part of the test names, so they must be unique and free of
// spaces and dashes.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultPath,
    ::testing::Values(DataHomeCase{"XdgSet", "/data", "data/a-game/prefs.sqlite"},
                      DataHomeCase{"XdgUnset", std::nullopt, "home/.local/share/a-game/prefs.sqlite"},
                      DataHomeCase{"XdgEmpty", "", "home/.local/share/a-game/prefs.sqlite"},
                      DataHomeCase{"XdgRelative", "relative/data", "home/.local/share/a-game/prefs.sqlite"}),
    [](const ::testing::TestParamInfo<DataHomeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
