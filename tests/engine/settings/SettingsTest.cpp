/*
 * Drives a key/value settings store through its public calls, then checks what really reached the
 * disk by reopening the file, comparing raw bytes, watching through a second SQLite connection and
 * counting logged errors. Changes show at once in the getters, while the file is written later, at
 * EndFrame, Close or destruction. Many tests therefore end a scope or call Close before they look
 * at the file again. Each test starts from the fixture's file_, which does not exist yet, and from
 * an empty log_, so an error count of 1 means one message from that test.
 */
#include "tests/engine/settings/SettingsTest.h"

#include <bit>
#include <climits>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <variant>
#include <vector>

#include "engine/settings/Settings.h"

namespace {

using Value = std::variant<int, float, std::string>;

// get_if gives null for every alternative the variant does not hold, so exactly one of the three
// setters runs.
void Store(engine::Settings& settings, const std::string& key, const Value& value) {
  if (const int* i = std::get_if<int>(&value)) settings.SetInt(key, *i);
  if (const float* f = std::get_if<float>(&value)) settings.SetFloat(key, *f);
  if (const std::string* s = std::get_if<std::string>(&value)) settings.SetString(key, *s);
}

// The ASSERT leaves only this helper, not the calling test, so the remaining keys are still
// checked after one is missing.
void ExpectStored(const engine::Settings& settings, const std::string& key, const Value& value) {
  SCOPED_TRACE("key " + key);
  ASSERT_TRUE(settings.HasKey(key));
  // The fallback must differ from the expected value, or a getter that wrongly returned it would
  // pass. Flipping the lowest bit always gives another int (3 becomes 2) and cannot overflow, even
  // for INT_MIN and INT_MAX.
  if (const int* i = std::get_if<int>(&value)) { EXPECT_EQ(settings.GetInt(key, *i ^ 1), *i); }
  // Bitwise, so that -0 and NaN are told apart from look-alikes.
  if (const float* f = std::get_if<float>(&value)) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(settings.GetFloat(key, 42.0f)), std::bit_cast<std::uint32_t>(*f));
  }
  // With "?" as the fallback, a stored empty string has to come back as empty and cannot be
  // mistaken for a missing key.
  if (const std::string* s = std::get_if<std::string>(&value)) { EXPECT_EQ(settings.GetString(key, "?"), *s); }
}

TEST_F(SettingsTest, ValuesSurviveCloseAndReopen) {
  // Values at the edges of each type, plus text that would break a store that pasted strings into
  // SQL or stopped at a zero byte. "EmbeddedZero" needs its explicit length of 3; without it the
  // string would end after the "a".
  const std::vector<std::pair<std::string, Value>> cases = {
      {"Level", 3},
      {"IntMin", INT_MIN},
      {"IntMax", INT_MAX},
      {"Speed", 1.25f},
      {"NegativeZero", -0.0f},
      {"Tiny", std::numeric_limits<float>::denorm_min()},
      {"Infinite", -std::numeric_limits<float>::infinity()},
      {"NotANumber", std::numeric_limits<float>::quiet_NaN()},
      {"Quoted", std::string(R"(say "hi" and 'bye'; DROP TABLE settings; --)")},
      {"Unicode", std::string("像素 ✓ Grüße 🚗")},
      {"Empty", std::string()},
      {"EmbeddedZero", std::string("a\0b", 3)},
      {"键 with spaces", 7},
  };
  {
    // Nothing here calls EndFrame or Save: leaving the scope destroys the store, and that alone
    // must write the pending values.
    engine::Settings settings;
    ASSERT_TRUE(settings.Open(file_));
    for (const auto& [key, value] : cases) Store(settings, key, value);
    for (const auto& [key, value] : cases) ExpectStored(settings, key, value);
  }
  engine::Settings reopened;
  ASSERT_TRUE(reopened.Open(file_));
  for (const auto& [key, value] : cases) ExpectStored(reopened, key, value);
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

// A key has one type at a time, and reading it as another gives the caller's fallback, never a
// conversion: the int 7 read as a float yields -1, not 7.0. Setting a key with a new type replaces
// the old value.
TEST_F(SettingsTest, KeyOfAnotherTypeReadsAsDefault) {
  engine::Settings settings;
  ASSERT_TRUE(settings.Open(file_));
  settings.SetInt("Int", 7);
  settings.SetFloat("Float", 2.5f);
  settings.SetString("String", "text");
  settings.SetInt("Retyped", 9);
  settings.SetString("Retyped", "nine");

  // The first pass reads what was just set. Close and Open at its end make the second pass read
  // the same keys from the file, so both must follow the same type rules.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "in memory" : "after reopening");
    EXPECT_EQ(settings.GetFloat("Int", -1.0f), -1.0f);
    EXPECT_EQ(settings.GetString("Int", "d"), "d");
    EXPECT_EQ(settings.GetInt("Float", -1), -1);
    EXPECT_EQ(settings.GetString("Float", "d"), "d");
    EXPECT_EQ(settings.GetInt("String", -1), -1);
    EXPECT_EQ(settings.GetFloat("String", -1.0f), -1.0f);
    EXPECT_EQ(settings.GetInt("Retyped", -1), -1);
    EXPECT_EQ(settings.GetString("Retyped"), "nine");
    EXPECT_TRUE(settings.HasKey("Int"));
    EXPECT_EQ(settings.GetInt("Missing", 5), 5);
    settings.Close();
    ASSERT_TRUE(settings.Open(file_));
  }
}

TEST_F(SettingsTest, DeletionsPersist) {
  {
    engine::Settings settings;
    ASSERT_TRUE(settings.Open(file_));
    for (const char* key : {"A", "B", "C"}) settings.SetInt(key, 1);
    // Puts A, B and C into the file first, so the deletions below have to remove stored entries
    // and not merely drop pending changes.
    settings.EndFrame();
    settings.DeleteKey("B");
    settings.DeleteKey("C");
    settings.SetInt("C", 9);  // deleted and set again in one frame
    settings.SetInt("D", 4);
    settings.DeleteKey("D");  // set and deleted in one frame
    EXPECT_FALSE(settings.HasKey("B"));
  }
  {
    engine::Settings settings;
    ASSERT_TRUE(settings.Open(file_));
    EXPECT_EQ(settings.GetInt("A"), 1);
    EXPECT_FALSE(settings.HasKey("B"));
    EXPECT_EQ(settings.GetInt("C"), 9);
    EXPECT_FALSE(settings.HasKey("D"));
    // The order of clear and set must survive until the write: if the clear were applied last,
    // "After" would vanish along with the old keys.
    settings.DeleteAll();
    settings.SetString("After", "kept");  // written after the clear, in the same transaction
    EXPECT_FALSE(settings.HasKey("A"));
  }
  engine::Settings settings;
  ASSERT_TRUE(settings.Open(file_));
  for (const char* key : {"A", "B", "C", "D"}) EXPECT_FALSE(settings.HasKey(key)) << key;
  EXPECT_EQ(settings.GetString("After"), "kept");
}

// A second connection to the store's file, to watch and to block it.
class Observer {
public:
  // Opens without the create flag, so the file must exist already; the tests let a store open it
  // first.
  explicit Observer(const std::filesystem::path& file) {
    sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
  }
  // sqlite3_close refuses while a statement is still open, which is why DataVersion finalizes its
  // own before returning.
  ~Observer() { sqlite3_close(db_); }

  // Moves whenever another connection commits to the file.
  sqlite3_int64 DataVersion() const {
    // Values of data_version can be compared only when read on the same connection, so a before
    // and after pair must come from one Observer. If the query fails the result is -1.
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &statement, nullptr);
    const sqlite3_int64 version = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    return version;
  }

  // A transaction begun here stays open between calls, so "BEGIN IMMEDIATE" holds the write lock
  // until a later "ROLLBACK" on the same Observer.
  bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
  sqlite3* db_ = nullptr;
};

TEST_F(SettingsTest, FrameWithoutChangesWritesNothing) {
  engine::Settings settings;
  ASSERT_TRUE(settings.Open(file_));
  settings.SetInt("Level", 3);
  settings.SetString("Name", "car");
  settings.EndFrame();

  Observer observer(file_);
  const sqlite3_int64 before = observer.DataVersion();
  // The suffix is appended to a temporary copy, leaving file_ itself unchanged. The log beside the
  // database is checked too, since in WAL mode commits go there first.
  const std::filesystem::path wal = std::filesystem::path(file_) += "-wal";
  const auto walTime = std::filesystem::last_write_time(wal);
  for (int frame = 0; frame < 3; ++frame) settings.EndFrame();
  EXPECT_EQ(observer.DataVersion(), before);
  EXPECT_EQ(std::filesystem::last_write_time(wal), walTime);

  // Not even a lock is taken: with the file locked by another writer the frame still passes.
  ASSERT_TRUE(observer.Exec("BEGIN IMMEDIATE"));
  // Setting a key to the value it already has must not mark it as changed. Otherwise EndFrame
  // would try to write, meet the observer's lock and log an error.
  settings.SetInt("Level", 3);  // the value it already has
  settings.SetString("Name", "car");
  settings.EndFrame();
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
  ASSERT_TRUE(observer.Exec("ROLLBACK"));

  // The counter-check: a real change does move the version, so the equal versions above were not
  // just an observer that notices nothing.
  settings.SetInt("Level", 4);
  settings.EndFrame();
  EXPECT_NE(observer.DataVersion(), before);
}

// A frame that cannot be written keeps its changes pending, later changes join them, and the next
// write that succeeds carries them all.
TEST_F(SettingsTest, FailedWriteIsRetriedWithoutLosingChanges) {
  engine::Settings settings;
  ASSERT_TRUE(settings.Open(file_));
  settings.SetInt("Level", 1);
  settings.SetInt("Money", 10);
  settings.EndFrame();

  Observer observer(file_);
  // Holds the write lock through the next two frames, so both of their writes fail.
  ASSERT_TRUE(observer.Exec("BEGIN IMMEDIATE"));
  settings.SetInt("Level", 2);
  settings.DeleteKey("Money");
  settings.EndFrame();
  settings.SetString("Name", "car");
  settings.EndFrame();
  // Two frames failed but only the first is logged; a lock that lasted for seconds would otherwise
  // fill the log at frame rate.
  EXPECT_EQ(ErrorCount(), 1) << log_->Text();  // reported once, not every frame
  EXPECT_EQ(log_->Count(file_.string()), 1) << log_->Text();
  ASSERT_TRUE(observer.Exec("ROLLBACK"));

  settings.EndFrame();
  settings.Close();
  // Reopening makes the checks read the file. The deletion of "Money" has to survive the failed
  // frames just as the set values do.
  ASSERT_TRUE(settings.Open(file_));
  EXPECT_EQ(settings.GetInt("Level"), 2);
  EXPECT_FALSE(settings.HasKey("Money"));
  EXPECT_EQ(settings.GetString("Name"), "car");
}

// Files that are no usable settings store, each written at the given path.
const std::vector<std::pair<std::string, std::function<void(const std::filesystem::path&)>>> kUnusableFiles = {
    {"random bytes",
     [](const std::filesystem::path& file) {
       // The fixed seed gives the same bytes on every run, so a failure can be repeated.
       std::mt19937 random(7);
       std::string bytes(8192, '\0');
       for (char& byte : bytes) byte = static_cast<char>(random());
       SettingsTest::WriteBytes(file, bytes);
     }},
    {"text file", [](const std::filesystem::path& file) { SettingsTest::WriteBytes(file, "Level=3\nMoney=100\n"); }},
    {"another program's database",
     [](const std::filesystem::path& file) {
       // A healthy SQLite file that belongs to something else: it opens without error, so the
       // store has to look at the tables to turn it down.
       std::filesystem::create_directories(file.parent_path());
       sqlite3* db = nullptr;
       sqlite3_open(file.c_str(), &db);
       sqlite3_exec(db, "CREATE TABLE scores(name TEXT, score INTEGER); INSERT INTO scores VALUES('a', 1)", nullptr,
                    nullptr, nullptr);
       sqlite3_close(db);
     }},
    {"settings table with other columns",
     [](const std::filesystem::path& file) {
       std::filesystem::create_directories(file.parent_path());
       sqlite3* db = nullptr;
       sqlite3_open(file.c_str(), &db);
       // The table name matches but the columns do not, so a check by name alone would wrongly
       // accept this file.
       sqlite3_exec(db, "CREATE TABLE settings(name TEXT, data BLOB)", nullptr, nullptr, nullptr);
       sqlite3_close(db);
     }},
    {"damaged pages",
     [](const std::filesystem::path& file) {
       {
         // 400 values of 100 characters make about 40,000 bytes, enough to reach well past the
         // range overwritten below. The inner scope closes the store before its file is read and
         // altered.
         engine::Settings settings;
         settings.Open(file);
         for (int i = 0; i < 400; ++i) { settings.SetString("Key" + std::to_string(i), std::string(100, 'x')); }
       }
       std::string bytes = SettingsTest::ReadBytes(file);
       // The first 4096 bytes, which include SQLite's header, stay intact, so the file still looks
       // like a database and the damage shows only further in.
       for (std::size_t i = 4096; i < bytes.size() && i < 3 * 4096; ++i) { bytes[i] = static_cast<char>(0xA5); }
       SettingsTest::WriteBytes(file, bytes);
     }},
};

TEST_F(SettingsTest, UnusableFileIsMovedAsideIntact) {
  for (const auto& [name, make] : kUnusableFiles) {
    SCOPED_TRACE(name);
    // A folder for each case keeps the moved files apart, so ".corrupt-1" is free every time.
    const std::filesystem::path file = dir_ / name / "settings.db";
    make(file);
    // Taken before Open, to prove that the moved file is the original byte for byte. The log is
    // cleared after the file is made, so the count below covers only this case's Open.
    const std::string bytes = ReadBytes(file);
    log_->Clear();

    engine::Settings settings;
    EXPECT_TRUE(settings.Open(file));
    EXPECT_EQ(ReadBytes(std::filesystem::path(file) += ".corrupt-1"), bytes);
    EXPECT_EQ(ErrorCount(), 1) << log_->Text();
    EXPECT_EQ(log_->Count(file.string()), 1) << log_->Text();
    // The first newline must also be the last character, which holds only if the log is exactly
    // one line.
    EXPECT_EQ(log_->Text().find('\n'), log_->Text().size() - 1) << "not a single line";
    // "Key1" was in the store of the damaged case; the replacement starts empty and salvages
    // nothing.
    EXPECT_FALSE(settings.HasKey("Key1"));

    settings.SetInt("Level", 2);
    settings.Close();
    ASSERT_TRUE(settings.Open(file));
    EXPECT_EQ(settings.GetInt("Level"), 2);
    // Still 1: the new file opens as a normal store the second time, without another complaint.
    EXPECT_EQ(ErrorCount(), 1) << log_->Text();
  }
}

// An earlier file that was moved aside is never overwritten: ".corrupt-1" is taken, so this one
// becomes ".corrupt-2".
TEST_F(SettingsTest, UnusableFileTakesFirstFreeNumber) {
  const std::filesystem::path first = std::filesystem::path(file_) += ".corrupt-1";
  WriteBytes(first, "an older bad file");
  WriteBytes(file_, "not a database");

  engine::Settings settings;
  EXPECT_TRUE(settings.Open(file_));
  EXPECT_EQ(ReadBytes(first), "an older bad file");
  EXPECT_EQ(ReadBytes(std::filesystem::path(file_) += ".corrupt-2"), "not a database");
}

TEST_F(SettingsTest, StoreThatCannotBeMadeWorksInMemory) {
  // A regular file stands where the store needs a folder, so the folder cannot be created whatever
  // rights the user has.
  const std::filesystem::path blocker = dir_ / "blocker";
  WriteBytes(blocker, "a file where a folder should be");
  const std::filesystem::path file = blocker / "settings.db";

  engine::Settings settings;
  EXPECT_FALSE(settings.Open(file));
  EXPECT_FALSE(settings.IsOpen());
  EXPECT_EQ(ErrorCount(), 1) << log_->Text();
  EXPECT_EQ(log_->Count(file.string()), 1) << log_->Text();

  settings.SetInt("Level", 5);
  settings.SetString("Name", "car");
  settings.DeleteKey("Name");
  // With no file behind it, neither writing call may log again or lose the values held in memory.
  settings.EndFrame();
  settings.Save();
  EXPECT_EQ(settings.GetInt("Level"), 5);
  EXPECT_FALSE(settings.HasKey("Name"));
  EXPECT_EQ(ReadBytes(blocker), "a file where a folder should be");
  EXPECT_EQ(ErrorCount(), 1) << log_->Text();
}

TEST_F(SettingsTest, FileThatOpensButCannotBeWrittenIsReportedOnceAndKeptInMemory) {
  {
    engine::Settings settings;
    ASSERT_TRUE(settings.Open(file_));
    settings.SetInt("Level", 3);
    settings.EndFrame();
  }
  {
    // WAL mode is recorded in the database file, so it lasts until it is switched. Here it is
    // turned off, after the store has closed, so that the file can be read without a log or shared
    // memory beside it.
    Observer observer(file_);
    ASSERT_TRUE(observer.Exec("PRAGMA journal_mode=DELETE"));
  }
  // As in a read-only folder (and one that holds even for root): the file reads, but no journal
  // can be made beside it. Links into a missing folder read as absent and cannot be created.
  for (const char* sidecar : {"-journal", "-wal"}) {
    std::filesystem::path blocked = file_;
    blocked += sidecar;
    // Any leftover must go first, because create_symlink fails when the name is taken.
    std::filesystem::remove(blocked);
    std::filesystem::create_symlink(dir_ / "missing" / sidecar, blocked);
  }
  engine::Settings settings;
  // False means that changes will not be kept, not that nothing was read: the level of 3 is still
  // there below.
  EXPECT_FALSE(settings.Open(file_));
  EXPECT_EQ(ErrorCount(), 1) << log_->Text();
  EXPECT_TRUE(log_->Contains("is its folder read-only?")) << log_->Text();
  EXPECT_TRUE(log_->Contains("kept in memory only")) << log_->Text();
  EXPECT_EQ(settings.GetInt("Level"), 3) << "what the file held is still read";
  settings.SetInt("Level", 4);
  settings.EndFrame();
  settings.Save();
  EXPECT_EQ(settings.GetInt("Level"), 4);
  EXPECT_EQ(ErrorCount(), 1) << log_->Text();
}

// Unlike the test above, the file stays in WAL mode, so even reading it normally needs the "-shm"
// file, which is blocked here too.
TEST_F(SettingsTest, AWalFileInAFolderThatCannotBeWrittenIsPlayedFromAndSaidOnce) {
  {
    engine::Settings settings;
    ASSERT_TRUE(settings.Open(file_));
    settings.SetInt("Level", 5);
    settings.SetInt("Money", 139);
    settings.EndFrame();
  }
  // As in a read-only folder (for root too): the WAL file's shared memory and log cannot be made.
  for (const char* sidecar : {"-wal", "-shm", "-journal"}) {
    std::filesystem::path blocked = file_;
    blocked += sidecar;
    std::filesystem::remove(blocked);
    std::filesystem::create_symlink(dir_ / "missing" / sidecar, blocked);
  }
  // Compared again at the end, to show that playing on and saving leave the file untouched.
  const std::string before = ReadBytes(file_);
  engine::Settings settings;
  EXPECT_FALSE(settings.Open(file_));
  EXPECT_EQ(settings.GetInt("Level"), 5) << log_->Text();
  EXPECT_EQ(settings.GetInt("Money"), 139);
  EXPECT_EQ(ErrorCount(), 1) << log_->Text();
  EXPECT_TRUE(log_->Contains("changes will not be kept")) << log_->Text();
  settings.SetInt("Level", 6);
  settings.EndFrame();
  settings.Save();
  EXPECT_EQ(settings.GetInt("Level"), 6);
  EXPECT_EQ(ErrorCount(), 1) << log_->Text();
  EXPECT_EQ(ReadBytes(file_), before);
}

TEST_F(SettingsTest, DefaultFileFollowsXdgRules) {
  struct Case {
    const char* xdg;
    const char* home;
    std::filesystem::path expected;
  };
  // XDG_DATA_HOME counts only when it is an absolute path; a relative, empty or unset one falls
  // back to HOME, and without HOME the path is relative to the working directory.
  const Case cases[] = {
      {"/xdg/data", "/home/p", "/xdg/data/pixelway/settings.db"},
      {"relative/data", "/home/p", "/home/p/.local/share/pixelway/settings.db"},
      {"", "/home/p", "/home/p/.local/share/pixelway/settings.db"},
      {nullptr, "/home/p", "/home/p/.local/share/pixelway/settings.db"},
      {nullptr, nullptr, "./pixelway-data/settings.db"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.string());
    // Both variables belong to the whole process, so each case sets or clears both and does not
    // depend on the case before it. Unset and empty are separate cases.
    c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    EXPECT_EQ(engine::Settings::DefaultFile("pixelway"), c.expected);
  }
}

TEST_F(SettingsTest, CurrentForgetsDestroyedInstance) {
  {
    // Current hands out a plain pointer to an object it does not own, so the destructor has to
    // clear it or later callers would reach a dead store.
    engine::Settings settings;
    engine::Settings::SetCurrent(&settings);
    EXPECT_EQ(engine::Settings::Current(), &settings);
  }
  EXPECT_EQ(engine::Settings::Current(), nullptr);
}

}  // namespace
