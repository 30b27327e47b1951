#pragma once
// Settings: the stored key-value settings, int, float and string values per key, kept in a SQLite
// file in the user's data folder.
//
// Guarantees:
// - Every key is held in memory: reads never touch the file, and a read allocates nothing beyond
//   the string it returns.
// - A key holds one type at a time; reading it as another type yields the given default.
// - Changes reach the file at EndFrame (only in a frame that changed something), Save and Close,
//   each time in one transaction with bound parameters. The file runs in WAL mode with
//   synchronous=NORMAL (rollback journal with synchronous=FULL where WAL is unavailable): a killed
//   process loses at most the changes not yet written, and the file is never left corrupt.
// - A file that is not a usable settings store (not a database, failed integrity check, wrong
//   schema) is moved aside as "<file>.corrupt-<N>", never overwritten or deleted, and replaced by
//   an empty store, with one error line. A file that merely cannot be opened is left untouched and
//   the instance works in memory only.
// Threading: an instance belongs to one thread (the main thread). Ownership: the runtime owns the
// instance; Current() is a borrowed pointer that the destructor clears if it points here.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Settings {
public:
  Settings();
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  // The instance the game-facing front uses; null when none is set.
  static Settings* Current();
  static void SetCurrent(Settings* settings);

  // $XDG_DATA_HOME/<product>/settings.db, else $HOME/.local/share/<product>/settings.db, else
  // ./<product>-data/settings.db. A relative $XDG_DATA_HOME is ignored, as the XDG rules say.
  static std::filesystem::path DefaultFile(std::string_view productName);

  // Closes any open file, then opens or creates `file` (and its folders) and loads every key,
  // replacing the values held in memory. False when no usable file store could be made; the
  // instance then keeps working in memory only.
  bool Open(const std::filesystem::path& file);
  // Writes pending changes and closes the file; every value is dropped from memory.
  void Close();
  // True while the values are backed by a file.
  bool IsOpen() const { return db_ != nullptr; }
  // The file last given to Open.
  const std::filesystem::path& File() const { return file_; }

  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0) const;
  std::string GetString(std::string_view key, std::string_view def = "") const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes pending changes now and makes them durable against a power loss as well.
  void Save();
  // Called by the runtime at the end of every frame: writes pending changes in one transaction,
  // or does nothing at all when nothing changed since the last write.
  void EndFrame();

private:
  // The alternative's index is the kind stored in the file: keep this order.
  using Value = std::variant<int, float, std::string>;

  struct Entry {
    Value value;
    bool present = true;   // false: deleted, kept until the deletion is written
    bool pending = false;  // listed in pending_
  };

  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };

  using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

  struct DatabaseCloser {
    void operator()(sqlite3* db) const;
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
  using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

  // These return a SQLite result code and, on failure, the reason; an unusable file reads as
  // SQLITE_CORRUPT or SQLITE_NOTADB.
  // `readOnlyCopy`: opens the file read-only and immutable, only to load its keys.
  int OpenFile(std::string& reason, bool readOnlyCopy = false);
  int CheckFile(bool& hasTable, std::string& reason);
  // Writes once and rolls back: SQLITE_OK when writes can reach the file.
  int TryWrite(std::string& reason);
  int LoadKeys(std::string& reason);
  int Prepare(Statement& statement, const char* sql, std::string& reason);

  bool MoveAside(std::filesystem::path& aside, std::string& reason) const;
  void CloseFile();

  template <class T, class V> void Put(std::string_view key, const V& value);
  template <class T> const T* Find(std::string_view key) const;
  void MarkPending(Map::value_type& node);
  bool Flush();

  std::filesystem::path file_;
  Map entries_;
  std::vector<Map::value_type*> pending_;  // entries changed since the last write, each once
  bool clearPending_ = false;              // DeleteAll since the last write
  bool writeFailing_ = false;              // the last write failed: report only the first failure

  // Declared before its statements, so that they are finalized before it closes.
  Database db_;
  Statement begin_;
  Statement commit_;
  Statement upsert_;
  Statement delete_;
  Statement clear_;
};

}  // namespace engine
