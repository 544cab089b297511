/*
 * Gives the key-value store paths and files it cannot use as they are, and checks what opening
 * does with them. Damaged contents are renamed to a numbered ".damaged-N" name with one message,
 * and a fresh store takes their place; a locked file, an absent folder or something that is not a
 * regular file raises an error and is left alone. Two parameterized suites run one test body over
 * many cases, each a name and a function that prepares the path. Results are mostly read back from
 * disk, by raw bytes, folder listings or a second opening, because the effect has to outlast the
 * open store.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/store/key_value_store.h"
#include "store_test_support.h"

namespace engine {
namespace {

using testing::read_bytes;
using testing::run_sql;
using testing::TempDir;
using testing::write_bytes;

// Shared by the cases where the trouble lies in the rows or in an extra table, and not in the
// definition of the prefs table itself.
const std::string kTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL "
    "CHECK(kind IN ('int','float','string')), value NOT NULL);";

// Adds to the whole name, giving "prefs.sqlite.damaged-1". Replacing the extension would lose
// ".sqlite", and the "-wal" and "-journal" names could not be made that way.
std::filesystem::path with_suffix(const std::filesystem::path& file, const std::string& suffix) {
  return std::filesystem::path(file.string() + suffix);
}

void make_store_with_rows(const std::filesystem::path& file, const std::string& rows_sql) {
  run_sql(file, kTable + "PRAGMA ignore_check_constraints=ON;" + rows_sql);
}

// A genuine store with enough rows to span several pages, all copied from the log into the file.
void make_store_with_many_pages(const std::filesystem::path& file) {
  {
    // The values alone take 400 * 60 = 24000 bytes, more than five pages of 4096, so a third page
    // exists to be damaged. The inner block closes the store before the checkpoint runs.
    auto store = KeyValueStore::open_file(file);
    for (int i = 0; i < 400; ++i) store->set_string("key " + std::to_string(i), std::string(60, 'v'));
  }
  // Moves the log's pages into the main file and empties the log. Pages still in the log would be
  // read in preference to the file's own, and damage done to the file could go unseen.
  run_sql(file, "PRAGMA wal_checkpoint(TRUNCATE);");
}

// One page in the middle overwritten.
void make_store_with_a_corrupt_page(const std::filesystem::path& file) {
  make_store_with_many_pages(file);
  std::string bytes = read_bytes(file);
  // Bytes 8192 to 12287 are the third page at a page size of 4096. The first page with the header
  // and the schema stays whole, so the file still looks like a database until its contents are
  // checked.
  for (std::size_t i = 4096 * 2; i < 4096 * 3 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  write_bytes(file, bytes);
}

// The file cut by one byte: its last page, the key index, loses a cell. Only the full integrity check
// sees it; the quick one passes such a file, whose writes then store keys twice.
void make_store_cut_by_one_byte(const std::filesystem::path& file) {
  {
    // Forty short rows are few enough for the table and its key index to take one page each.
    auto store = KeyValueStore::open_file(file);
    for (int i = 0; i < 40; ++i) store->set_int("key " + std::to_string(i), i);
  }
  run_sql(file, "PRAGMA wal_checkpoint(TRUNCATE);");
  const std::string bytes = read_bytes(file);
  // SQLite fills a page with cells from its end backward, so the last byte belongs to a stored key
  // and not to free space.
  write_bytes(file, bytes.substr(0, bytes.size() - 1));
}

std::string garbage(std::size_t size) {
  std::string bytes(size, '\0');
  // The bytes are the same on each run for a given size. The shift brings higher bits of the
  // product down into the byte that the cast keeps. Byte 0 comes out as 0, so the result can never
  // begin like an SQLite header.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
  return bytes;
}

struct DamageCase {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
  // GoogleTest finds this function through the argument's type and uses it to show the parameter;
  // without it the struct would be printed as raw bytes.
  friend void PrintTo(const DamageCase& test, std::ostream* out) { *out << test.name; }
};

class DamagedStore : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedStore, IsSetAsideWithAMessageAndTheStoreStartsFresh) {
  TempDir dir;
  const auto file = dir / "prefs.sqlite";
  GetParam().make(file);
  // Read before opening, because opening moves the file away from this path.
  const std::string original = read_bytes(file);

  std::vector<std::string> messages;
  auto store = KeyValueStore::open_file(file, &messages);

  const auto aside = with_suffix(file, ".damaged-1");
  // An ASSERT, since the lines below index the first message and must not run on an empty list.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("\"" + file.string() + "\""), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find("\"" + aside.string() + "\""), std::string::npos) << messages[0];
  EXPECT_EQ(messages[0].find('\n'), std::string::npos) << messages[0];
  EXPECT_EQ(read_bytes(aside), original) << "the damaged file must be kept as it was";
  // The row cases insert the key "a" and the page cases begin with "key 0", so neither kind of
  // damaged file may leak values into the fresh store.
  EXPECT_FALSE(store->has_key("a"));
  EXPECT_FALSE(store->has_key("key 0"));

  store->set_int("fresh", 1);
  store->save();
  // The store is closed before the second opening. That opening must give no message, which shows
  // that the replacement passes the same checks that its predecessor failed.
  store.reset();
  messages.clear();
  store = KeyValueStore::open_file(file, &messages);
  // The streamed part is evaluated only when the expectation fails, that is when there is a
  // message, so front() is not called on an empty list.
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_EQ(store->get_int("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedStore,
    ::testing::Values(
        DamageCase{"GarbageBytes", [](const auto& file) { write_bytes(file, garbage(8192)); }},
        DamageCase{"ShortTextFile", [](const auto& file) { write_bytes(file, "coins=3\n"); }},
        DamageCase{"TruncatedHeader",
                   [](const auto& file) { write_bytes(file, std::string("SQLite format 3\0", 16) + "xx"); }},
        DamageCase{"OtherSchema",
                   [](const auto& file) { run_sql(file, "CREATE TABLE scores(name TEXT, points INTEGER);"); }},
        DamageCase{"PrefsWithOtherColumns",
                   [](const auto& file) { run_sql(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"); }},
        DamageCase{"PrefsWithoutTheKindCheck",
                   [](const auto& file) {
                     // The columns and their types are those of kTable and just the CHECK is left
                     // out, so comparing column names would not be enough to refuse this file.
                     run_sql(file,
                             "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL);");
                   }},
        DamageCase{"PrefsBesideAnotherTable",
                   [](const auto& file) { run_sql(file, kTable + "CREATE TABLE extra(x);"); }},
        DamageCase{"IntKindWithTextValue",
                   [](const auto& file) { make_store_with_rows(file, "INSERT INTO prefs VALUES('a','int','12');"); }},
        DamageCase{"FloatKindWithIntegerValue",
                   [](const auto& file) { make_store_with_rows(file, "INSERT INTO prefs VALUES('a','float',1);"); }},
        DamageCase{"StringKindWithBlobValue",
                   [](const auto& file) {
                     // The value column declares no type, so SQLite stores what it is given
                     // without converting it: this blob stays a blob, just as the '12' above stays
                     // text and the 1 under 'float' stays an integer.
                     make_store_with_rows(file, "INSERT INTO prefs VALUES('a','string',x'00');");
                   }},
        DamageCase{"UnknownKind",
                   [](const auto& file) { make_store_with_rows(file, "INSERT INTO prefs VALUES('a','bool',1);"); }},
        DamageCase{"IntOutOfRange",
                   [](const auto& file) {
                     // This is 2 to the power 40: it fits SQLite's 64-bit integers but not a
                     // 32-bit int, so the stored type alone looks right and the range has to be
                     // checked too.
                     make_store_with_rows(file, "INSERT INTO prefs VALUES('a','int',1099511627776);");
                   }},
        DamageCase{"FloatOutOfRange",
                   [](const auto& file) {
                     // A valid double, but far above the largest float, which is about 3.4e38.
                     make_store_with_rows(file, "INSERT INTO prefs VALUES('a','float',1e300);");
                   }},
        DamageCase{"BlobKey",
                   [](const auto& file) { make_store_with_rows(file, "INSERT INTO prefs VALUES(x'61','int',1);"); }},
        DamageCase{"CorruptPage", make_store_with_a_corrupt_page},
        DamageCase{"CutByOneByte", make_store_cut_by_one_byte}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST(DamagedStoreFiles, EarlierSetAsideFilesAreNeverOverwritten) {
  TempDir dir;
  const auto file = dir / "prefs.sqlite";
  // Taking number 2 in advance makes the numbering step over it: the three damaged files below go
  // to 1, 3 and 4.
  write_bytes(with_suffix(file, ".damaged-2"), "left by someone");
  for (const char* content : {"first damage", "second damage", "third damage"}) {
    // From the second round on this overwrites the fresh store that the round before left at the
    // path.
    write_bytes(file, content);
    std::vector<std::string> messages;
    // The returned store is dropped at once, so it is closed before the next round writes to its
    // file.
    KeyValueStore::open_file(file, &messages);
    ASSERT_EQ(messages.size(), 1u);
  }
  EXPECT_EQ(read_bytes(with_suffix(file, ".damaged-1")), "first damage");
  EXPECT_EQ(read_bytes(with_suffix(file, ".damaged-2")), "left by someone");
  EXPECT_EQ(read_bytes(with_suffix(file, ".damaged-3")), "second damage");
  EXPECT_EQ(read_bytes(with_suffix(file, ".damaged-4")), "third damage");
}

// A stale log beside a damaged file belongs to it: it moves along instead of being replayed into, or
// wiped by, the fresh store.
TEST(DamagedStoreFiles, SideFilesMoveAlongWithTheDamagedFile) {
  TempDir dir;
  const auto file = dir / "prefs.sqlite";
  write_bytes(file, garbage(4096));
  write_bytes(with_suffix(file, "-wal"), "old log");
  write_bytes(with_suffix(file, "-journal"), "old journal");
  // The name ".damaged-1" itself is free, but its log name is taken. A number is usable only if
  // the side names are free as well, so the whole group moves to number 2.
  write_bytes(with_suffix(file, ".damaged-1-wal"), "log of an earlier damaged file");

  std::vector<std::string> messages;
  auto store = KeyValueStore::open_file(file, &messages);
  ASSERT_EQ(messages.size(), 1u);
  // The closing quote belongs to the search: it pins the end of the name, so ".damaged-20" or
  // ".damaged-2-wal" would not match.
  EXPECT_NE(messages[0].find(".damaged-2\""), std::string::npos) << messages[0];
  EXPECT_EQ(read_bytes(with_suffix(file, ".damaged-2-wal")), "old log");
  EXPECT_EQ(read_bytes(with_suffix(file, ".damaged-2-journal")), "old journal");
  EXPECT_EQ(read_bytes(with_suffix(file, ".damaged-1-wal")), "log of an earlier damaged file");
}

TEST(DamagedStoreFiles, EmptyFileIsAFreshStore) {
  TempDir dir;
  const auto file = dir / "prefs.sqlite";
  // SQLite takes a file of zero bytes as a new database, so it is no damage and opening must not
  // report any.
  write_bytes(file, "");
  std::vector<std::string> messages;
  auto store = KeyValueStore::open_file(file, &messages);
  EXPECT_TRUE(messages.empty());
  store->set_int("a", 1);
  store->save();
  EXPECT_EQ(testing::count_rows(file), 1);
}

// The log stays beside the file after a close. A store file deleted to start afresh, or emptied,
// leaves that log behind; the old values must not come back into the new file from it.
TEST(DamagedStoreFiles, ALogLeftBesideADeletedOrEmptiedFileBringsNothingBack) {
  // Both ways of losing the main file are tried: first the file is gone, then it is there with no
  // bytes in it.
  for (const bool emptied : {false, true}) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite";
    {
      auto store = KeyValueStore::open_file(file);
      store->set_int("old", 1);
      store->save();
      store->set_int("newer", 2);  // committed to the log only
    }
    // The test depends on this: had closing removed the log, there would be nothing to bring old
    // values back and the checks below would prove nothing.
    ASSERT_TRUE(std::filesystem::exists(file.string() + "-wal"));
    if (emptied) write_bytes(file, "");
    else std::filesystem::remove(file);

    auto store = KeyValueStore::open_file(file);
    EXPECT_FALSE(store->has_key("old")) << emptied;
    EXPECT_FALSE(store->has_key("newer")) << emptied;
    store->set_int("fresh", 3);
    store->save();
    // Closing and opening once more shows that the old log does not come back at a later opening
    // either, after the fresh value has been saved.
    store.reset();
    auto reopened = KeyValueStore::open_file(file);
    EXPECT_EQ(reopened->get_int("fresh"), 3);
    EXPECT_FALSE(reopened->has_key("old"));
  }
}

// A file that cannot be read right now is not damaged: it is reported and left where it is.
TEST(DamagedStoreFiles, LockedOrUnreachableFilesAreReportedAndLeftAlone) {
  TempDir dir;
  const auto file = dir / "prefs.sqlite";
  {
    auto store = KeyValueStore::open_file(file);
    store->set_int("a", 1);
  }
  sqlite3* holder = nullptr;
  sqlite3_open(file.c_str(), &holder);
  // In log mode BEGIN EXCLUSIVE alone still lets readers in. The exclusive locking mode is needed
  // as well, so that the store cannot even read the file while this connection holds it.
  sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr);
  std::vector<std::string> messages;
  EXPECT_THROW(KeyValueStore::open_file(file, &messages, std::chrono::milliseconds(20)), StoreError);
  // The lock has to be released before the file is opened again below, where the value must still
  // be there.
  sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(std::filesystem::exists(with_suffix(file, ".damaged-1")));
  EXPECT_EQ(KeyValueStore::open_file(file)->get_int("a"), 1);

  // The store does not create parent folders: a path into an absent one is an error.
  EXPECT_THROW(KeyValueStore::open_file(dir / "missing folder" / "prefs.sqlite"), StoreError);
}

// What the path names, made inside the scratch folder; `file` is the store path the store is given.
struct RefusedPathCase {
  const char* name;
  // The folder is passed along with the store path because the link cases need a place for the
  // target beside it.
  std::function<void(const TempDir&, const std::filesystem::path& file)> make;
  friend void PrintTo(const RefusedPathCase& test, std::ostream* out) { *out << test.name; }
};

// On failure ASSERT_EQ leaves the function with a plain return, which compiles only in a function
// that returns void.
void make_fifo(const std::filesystem::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0) << at; }

// Everything in the folder, with each entry's type, so a test can tell that nothing was moved or made.
std::vector<std::string> listing(const std::filesystem::path& folder) {
  std::vector<std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    entries.push_back(entry.path().filename().string() + ":" +
                      std::to_string(static_cast<int>(entry.symlink_status().type())));
  // A directory is walked in no fixed order, so two listings can be compared only once they are
  // sorted.
  std::sort(entries.begin(), entries.end());
  return entries;
}

class RefusedPath : public ::testing::TestWithParam<RefusedPathCase> {};

// Opening a FIFO would hang the game and renaming a device aside would take it from the machine:
// whatever is not a regular file is refused, before anything is opened, and left as it is.
TEST_P(RefusedPath, IsRefusedWithOneLineAndLeftUntouched) {
  TempDir dir;
  const auto file = dir / "prefs.sqlite";
  GetParam().make(dir, file);
  // Taken after the case has made its files, so any difference later comes from the attempt to
  // open.
  const std::vector<std::string> before = listing(dir.path());
  std::vector<std::string> messages;
  // Caught by hand and not with EXPECT_THROW, so that the text can be examined. An exception of
  // another type is not caught here and fails the test.
  try {
    KeyValueStore::open_file(file, &messages);
    ADD_FAILURE() << "opened";
  } catch (const StorePathError& refused) {
    const std::string message = refused.what();
    EXPECT_NE(message.find("left as it is"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
  // A refusal is told through the exception alone; the message list is for files that were set
  // aside.
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(listing(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedPath,
    ::testing::Values(
        RefusedPathCase{"Fifo", [](const TempDir&, const auto& file) { make_fifo(file); }},
        RefusedPathCase{"Directory", [](const TempDir&, const auto& file) { std::filesystem::create_directory(file); }},
        RefusedPathCase{"CharacterDevice",
                        [](const TempDir&, const auto& file) {
                          // The null device's numbers, made here: root may, and the test runs as root.
                          if (mknod(file.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0) GTEST_SKIP() << "mknod refused";
                        }},
        RefusedPathCase{"LinkToFifo",
                        [](const TempDir& dir, const auto& file) {
                          // The link's own type says nothing about what opening it would do, so
                          // the check has to look at what the link leads to.
                          make_fifo(dir / "fifo");
                          std::filesystem::create_symlink(dir / "fifo", file);
                        }},
        RefusedPathCase{"LinkToDirectory",
                        [](const TempDir& dir, const auto& file) {
                          std::filesystem::create_directory(dir / "folder");
                          std::filesystem::create_symlink(dir / "folder", file);
                        }},
        RefusedPathCase{"LinkToNothing",
                        [](const TempDir& dir, const auto& file) { std::filesystem::create_symlink(dir / "gone", file); }},
        RefusedPathCase{"LogIsAFifo",
                        [](const TempDir&, const auto& file) {
                          // The store is a temporary and closes at the end of this statement. That
                          // leaves a valid main file, so the refusal can come only from what
                          // stands in the log's place.
                          KeyValueStore::open_file(file)->set_int("a", 1);
                          // A FIFO cannot be made under a name that is in use, so the real log is
                          // removed first.
                          std::filesystem::remove(file.string() + "-wal");
                          make_fifo(file.string() + "-wal");
                        }},
        RefusedPathCase{"DamagedFileBehindALink",
                        [](const TempDir& dir, const auto& file) {
                          // Bad contents in a plain file would be set aside, but renaming this
                          // path would move the link and leave the damaged file where it is, so
                          // the store refuses instead.
                          write_bytes(dir / "real.sqlite", "not a database");
                          std::filesystem::create_symlink(dir / "real.sqlite", file);
                        }}),
    [](const ::testing::TestParamInfo<RefusedPathCase>& info) { return info.param.name; });

TEST(StorePaths, ALinkToAValidStoreIsFollowed) {
  TempDir dir;
  // The temporary store closes at the end of the statement, so the value is in the files before
  // the link to them is opened.
  KeyValueStore::open_file(dir / "real.sqlite")->set_int("coins", 5);
  std::filesystem::create_symlink(dir / "real.sqlite", dir / "prefs.sqlite");
  EXPECT_EQ(KeyValueStore::open_file(dir / "prefs.sqlite")->get_int("coins"), 5);
}

// SQLite's special names mean something only to SQLite: the store takes every name as a file.
TEST(StorePaths, SpecialNamesAreFilesLikeAnyOther) {
  TempDir dir;
  const auto cwd = std::filesystem::current_path();
  // The names have to be passed bare, since with a folder in front they would no longer be special
  // to SQLite. Changing the working directory makes them land in the scratch folder.
  std::filesystem::current_path(dir.path());
  for (const std::string name : {":memory:", "file:prefs.sqlite?mode=memory", "file::memory:"}) {
    KeyValueStore::open_file(name)->set_string("name", name);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / name)) << name;
    // The store that wrote the value is already closed. An in-memory database would have vanished
    // with it, so finding the value proves that it was kept on disk.
    EXPECT_EQ(KeyValueStore::open_file(name)->get_string("name"), name) << "kept in the file";
  }
  // The working directory belongs to the whole process, so it is put back before other tests run.
  std::filesystem::current_path(cwd);
  // Read as a URI, the second name would mean a database called "prefs.sqlite"; no such file may
  // appear.
  EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite"));
}

}  // namespace
}  // namespace engine
