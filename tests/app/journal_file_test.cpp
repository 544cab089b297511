#include "app/journal_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <string>

#include "app/truckgame_process.h"
#include "support/scratch_folder.h"

namespace {

// A file-size limit stands in for a full disk: the write that crosses it is cut short, the next fails.
TEST(JournalFile, AWriteThatFailsHalfwayIsCutBackToTheLastWholeLineAndEndsTheJournal) {
  testing_support::ScratchFolder folder;
  const auto file = folder / "journal.jsonl";
  std::string error;
  auto journal = app::JournalFile::open(file, error);
  ASSERT_TRUE(journal) << error;
  const std::string line(299, 'x');  // 300 bytes with its newline

  signal(SIGXFSZ, SIG_IGN);
  rlimit unlimited{};
  getrlimit(RLIMIT_FSIZE, &unlimited);
  rlimit limited = unlimited;
  limited.rlim_cur = 1000;
  setrlimit(RLIMIT_FSIZE, &limited);
  for (int i = 0; i < 4; ++i) journal->write_line(line);
  setrlimit(RLIMIT_FSIZE, &unlimited);
  journal->write_line(line);  // the disk has room again, but the journal has ended
  journal->close();

  ASSERT_TRUE(journal->failure());
  EXPECT_NE(journal->failure()->find("can't write the journal file"), std::string::npos);
  EXPECT_EQ(testing_support::read_file(file), line + "\n" + line + "\n" + line + "\n");
}

TEST(JournalFile, AFileThatCannotBeMadeIsRefusedWithTheReason) {
  testing_support::ScratchFolder folder;
  std::string error;
  EXPECT_FALSE(app::JournalFile::open(folder.path(), error));
  EXPECT_EQ(error, "Is a directory");
  EXPECT_FALSE(app::JournalFile::open(folder / "no folder" / "journal.jsonl", error));
  EXPECT_EQ(error, "No such file or directory");
}

}  // namespace
