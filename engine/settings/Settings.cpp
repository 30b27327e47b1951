#include "engine/settings/Settings.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <system_error>
#include <type_traits>

#include "engine/log/Log.h"
#include "engine/settings/SqliteMemory.h"

namespace engine {
namespace {

// A borrowed pointer: SetCurrent stores it and creating a Settings does not touch it.
Settings* current = nullptr;

// While the program starts, before anything can reach SQLite.
const bool kSqliteMemoryInstalled = UseBlockPoolForSqlite();

// Waits this long for another process holding the file before a read or write gives up.
constexpr int kBusyTimeoutMs = 500;

// The names and their order must match kCreateTable, because CheckFile compares them with the
// table's columns position by position. Changing one without the other makes existing files count
// as having the wrong schema.
constexpr const char* kColumns[] = {"key", "kind", "value"};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));

// The value column has no declared type, so SQLite keeps each value's storage class as bound.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";

// Files SQLite keeps beside a database; they belong to it and move with it.
constexpr const char* kSidecars[] = {"-wal", "-journal", "-shm"};

// These numbers are stored in the file and equal the indexes of Value's alternatives. Flush writes
// entry.value.index() and LoadKeys compares the stored number with these constants, so renumbering
// them would misread existing files.
constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindString = 2;

// Appends to the file name itself rather than adding a path component: "settings.db" with "-wal"
// becomes "settings.db-wal".
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

// Extended SQLite codes carry the primary code in their low byte, so masking also recognises
// variants: SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff is 11, which is SQLITE_CORRUPT.
bool IsUnusableFile(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Runs a prepared statement to its end; true when it finished without error.
bool Run(sqlite3_stmt* statement) {
  // The step's code is kept before the reset, which runs on failure too so that the statement can
  // be bound and run again. A reset leaves the bindings in place.
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  return rc == SQLITE_DONE;
}

// SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the text must stay alive and
// unchanged until the statement has run. Flush passes std::string contents, whose data pointer is
// never null; a null pointer would bind SQL NULL instead of an empty text.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// The view points into SQLite's own buffer and ends with the next step, reset or finalize of the
// statement, so callers copy what they keep. The text is fetched before its length because that
// call may convert the value and change its size. A NULL column gives an empty view.
std::string_view ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  const int bytes = sqlite3_column_bytes(statement, column);
  return text ? std::string_view(text, static_cast<std::size_t>(bytes)) : std::string_view();
}

// `file` as the path part of a SQLite URI: the characters a URI gives meaning to, escaped.
std::string UriPath(const std::filesystem::path& file) {
  std::string out;
  for (const char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    else out += c;
  }
  return out;
}

bool SameValue(int a, int b) { return a == b; }
// Bitwise, so that -0 replaces 0 and a NaN equals itself.
bool SameValue(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool SameValue(const std::string& a, std::string_view b) { return a == b; }

}  // namespace

void Settings::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void Settings::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Settings::Settings() = default;

Settings::~Settings() {
  // Pending changes are written here, while the statements and the database still exist.
  Close();
  // Another instance may have been made current since, and that registration must survive this
  // destructor.
  if (current == this) current = nullptr;
}

Settings* Settings::Current() { return current; }
void Settings::SetCurrent(Settings* settings) { current = settings; }

std::filesystem::path Settings::DefaultFile(std::string_view productName) {
  const std::string product(productName);
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
    return std::filesystem::path(xdg) / product / "settings.db";
  }
  const char* home = std::getenv("HOME");
  if (home && *home) { return std::filesystem::path(home) / ".local" / "share" / product / "settings.db"; }
  return std::filesystem::path(".") / (product + "-data") / "settings.db";
}

bool Settings::Open(const std::filesystem::path& file) {
  Close();
  file_ = file;
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    Log::Error(
        fmt::format("Settings: cannot create the folder of \"{}\": {}; settings are kept in "
                    "memory only",
                    file_.string(), ec.message()));
    return false;
  }

  std::string reason;
  int rc = OpenFile(reason);
  if (IsUnusableFile(rc)) {
    CloseFile();
    entries_.clear();
    std::filesystem::path aside;
    std::string moveReason;
    if (!MoveAside(aside, moveReason)) {
      Log::Error(
          fmt::format("Settings: \"{}\" is unusable ({}) and cannot be moved aside ({}); "
                      "settings are kept in memory only",
                      file_.string(), reason, moveReason));
      return false;
    }
    Log::Error(
        fmt::format("Settings: \"{}\" is unusable ({}); moved it to \"{}\" and started "
                    "with empty settings",
                    file_.string(), reason, aside.string()));
    rc = OpenFile(reason);
  }
  bool readBack = false;
  if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_READONLY && std::filesystem::is_regular_file(file_, ec)) {
    // A WAL file in a folder that cannot be written does not open for writing at all (its shared-
    // memory file cannot be made): the stored progress is read as it stands instead.
    CloseFile();
    std::string readReason;
    readBack = (OpenFile(readReason, true) & 0xff) == SQLITE_READONLY;
  }
  if (rc != SQLITE_OK) {
    // Values already read (from a read-only file) stay available in memory.
    CloseFile();
    const bool kept = readBack || (rc & 0xff) == SQLITE_READONLY;
    Log::Error(fmt::format("Settings: cannot use \"{}\": {}; settings are kept in memory only{}", file_.string(),
                           reason, kept ? ": the stored ones are played from, changes will not be kept" : ""));
    return false;
  }
  return true;
}

int Settings::OpenFile(std::string& reason, bool readOnlyCopy) {
  sqlite3* raw = nullptr;
  // Read-only, the file is taken as unchanging: no lock or shared-memory file is made beside it.
  const std::string uri = "file:" + UriPath(file_) + "?immutable=1";
  int rc = readOnlyCopy ? sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                        : sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(raw);  // a handle comes back even when opening fails, and must be closed
  if (rc != SQLITE_OK) {
    reason = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    return rc;
  }
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);

  // Checked before anything writes, so that a file moved aside keeps every byte it had.
  bool hasTable = false;
  if ((rc = CheckFile(hasTable, reason)) != SQLITE_OK) return rc;

  const bool readOnly = sqlite3_db_readonly(raw, "main") == 1;
  if (!readOnly) {
    Statement mode;
    if ((rc = Prepare(mode, "PRAGMA journal_mode=WAL", reason)) != SQLITE_OK) return rc;
    const bool wal = sqlite3_step(mode.get()) == SQLITE_ROW && ColumnText(mode.get(), 0) == "wal";
    // WAL needs no sync per commit to stay consistent after a kill; a rollback journal does.
    const char* sync = wal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL";
    for (const char* sql : {sync, kCreateTable}) {
      if ((rc = sqlite3_exec(raw, sql, nullptr, nullptr, nullptr)) != SQLITE_OK) {
        reason = sqlite3_errmsg(raw);
        return rc;
      }
    }
    hasTable = true;
  }
  if (hasTable && (rc = LoadKeys(reason)) != SQLITE_OK) return rc;
  if (readOnly) {
    reason = "the file is read-only";
    return SQLITE_READONLY;
  }
  if ((rc = TryWrite(reason)) != SQLITE_OK) return rc;

  const std::pair<Statement*, const char*> statements[] = {
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&upsert_,
       "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
      {&delete_, "DELETE FROM settings WHERE key = ?1"},
      {&clear_, "DELETE FROM settings"},
  };
  for (const auto& [statement, sql] : statements) {
    if ((rc = Prepare(*statement, sql, reason)) != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

int Settings::TryWrite(std::string& reason) {
  // A writable file in a read-only folder opens, but no journal can be made beside it, so every
  // write would fail later: one write, rolled back, finds out now.
  sqlite3* raw = db_.get();
  int rc = sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_exec(raw, "INSERT OR REPLACE INTO settings(key, kind, value) VALUES('', 0, 0)", nullptr, nullptr,
                      nullptr);
  }
  if (rc != SQLITE_OK)
    reason = fmt::format("cannot write beside it (is its folder read-only?): {}", sqlite3_errmsg(raw));
  if (!sqlite3_get_autocommit(raw)) sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
  // Another process holding the file only delays writes; those are retried as the game runs.
  const int primary = rc & 0xff;
  if (rc == SQLITE_OK || primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return SQLITE_OK;
  return SQLITE_READONLY;
}

int Settings::CheckFile(bool& hasTable, std::string& reason) {
  Statement check;
  int rc = Prepare(check, "PRAGMA integrity_check", reason);
  if (rc != SQLITE_OK) return rc;
  if ((rc = sqlite3_step(check.get())) != SQLITE_ROW) {
    reason = sqlite3_errmsg(db_.get());
    return rc;
  }
  if (const std::string_view verdict = ColumnText(check.get(), 0); verdict != "ok") {
    // The verdict lists every fault, one per line; the first keeps the log line a single line.
    std::string first(verdict.substr(0, verdict.find('\n', verdict.find('\n') + 1)));
    std::replace(first.begin(), first.end(), '\n', ' ');
    reason = fmt::format("integrity check failed: {}", first);
    return SQLITE_CORRUPT;
  }

  Statement columns;
  if ((rc = Prepare(columns, "SELECT name FROM pragma_table_info('settings')", reason)) != SQLITE_OK) { return rc; }
  int count = 0;
  bool matches = true;
  while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
    matches = matches && count < kColumnCount && ColumnText(columns.get(), 0) == kColumns[count];
    ++count;
  }
  if (rc != SQLITE_DONE) {
    reason = sqlite3_errmsg(db_.get());
    return rc;
  }
  hasTable = count > 0;
  if (hasTable && (!matches || count != kColumnCount)) {
    reason = "wrong schema: the settings table has other columns";
    return SQLITE_CORRUPT;
  }
  if (hasTable) return SQLITE_OK;

  // Without our table the file must be empty: anything else is some other program's database.
  Statement objects;
  if ((rc = Prepare(objects, "SELECT count(*) FROM sqlite_schema", reason)) != SQLITE_OK) return rc;
  if ((rc = sqlite3_step(objects.get())) != SQLITE_ROW) {
    reason = sqlite3_errmsg(db_.get());
    return rc;
  }
  if (sqlite3_column_int64(objects.get(), 0) != 0) {
    reason = "wrong schema: no settings table";
    return SQLITE_CORRUPT;
  }
  return SQLITE_OK;
}

// Fills entries_ from the table. A row whose kind and storage class disagree, or whose number is
// out of range, is logged and skipped without failing the load, and it stays in the file until a
// write or delete of that key replaces or removes it.
int Settings::LoadKeys(std::string& reason) {
  static_assert(std::is_same_v<std::variant_alternative_t<kKindInt, Value>, int> &&
                std::is_same_v<std::variant_alternative_t<kKindFloat, Value>, float> &&
                std::is_same_v<std::variant_alternative_t<kKindString, Value>, std::string>);
  Statement select;
  int rc = Prepare(select, "SELECT key, kind, value FROM settings", reason);
  if (rc != SQLITE_OK) return rc;
  sqlite3_stmt* row = select.get();
  while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
    const std::string_view key = ColumnText(row, 0);
    const sqlite3_int64 kind = sqlite3_column_int64(row, 1);
    const int type = sqlite3_column_type(row, 2);
    Entry entry;
    bool valid = true;
    if (kind == kKindInt && type == SQLITE_INTEGER) {
      const sqlite3_int64 value = sqlite3_column_int64(row, 2);
      // SQLite integers have 64 bits. A stored 3000000000 exceeds INT_MAX, so the row is rejected
      // instead of being read as a wrapped number.
      valid = value >= INT_MIN && value <= INT_MAX;
      entry.value = static_cast<int>(value);
    } else if (kind == kKindFloat && type == SQLITE_FLOAT) {
      const double value = sqlite3_column_double(row, 2);
      // Infinities convert to float exactly and are accepted. A finite double beyond FLT_MAX, such
      // as 1e300, has no float counterpart, so it is rejected and never cast.
      valid = !std::isfinite(value) || std::fabs(value) <= FLT_MAX;
      entry.value = valid ? static_cast<float>(value) : 0.0f;
    } else if (kind == kKindFloat && type == SQLITE_NULL) {
      entry.value = std::numeric_limits<float>::quiet_NaN();  // SQLite stores a NaN as NULL
    } else if (kind == kKindString && type == SQLITE_TEXT) {
      entry.value.emplace<std::string>(ColumnText(row, 2));
    } else {
      valid = false;
    }
    if (!valid) {
      Log::Error(
          fmt::format("Settings: \"{}\": the stored value of key \"{}\" does not fit its "
                      "kind; the key reads as absent",
                      file_.string(), key));
      continue;
    }
    entries_.insert_or_assign(std::string(key), std::move(entry));
  }
  if (rc != SQLITE_DONE) {
    reason = sqlite3_errmsg(db_.get());
    return rc;
  }
  return SQLITE_OK;
}

// Replaces whatever the statement held. On failure SQLite hands back a null pointer, so the
// statement ends up empty.
int Settings::Prepare(Statement& statement, const char* sql, std::string& reason) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  statement.reset(raw);
  if (rc != SQLITE_OK) reason = sqlite3_errmsg(db_.get());
  return rc;
}

bool Settings::MoveAside(std::filesystem::path& aside, std::string& reason) const {
  std::error_code ec;
  for (int n = 1;; ++n) {
    aside = WithSuffix(file_, fmt::format(".corrupt-{}", n));
    const bool taken = std::filesystem::exists(aside, ec);
    if (ec) {
      reason = ec.message();
      return false;
    }
    if (!taken) break;
  }
  std::filesystem::rename(file_, aside, ec);
  // A journal left beside the fresh file would be replayed into it, so the sidecars go along.
  for (const char* sidecar : kSidecars) {
    const std::filesystem::path from = WithSuffix(file_, sidecar);
    if (!ec && std::filesystem::exists(from, ec)) { std::filesystem::rename(from, WithSuffix(aside, sidecar), ec); }
  }
  if (ec) reason = ec.message();
  return !ec;
}

// Leaves entries_ alone, which Open relies on to keep the values of a read-only file. The
// statements go first, because sqlite3_close_v2 delays the real close until the last of them is
// finalized.
void Settings::CloseFile() {
  for (Statement* statement : {&begin_, &commit_, &upsert_, &delete_, &clear_}) statement->reset();
  db_.reset();
}

void Settings::Close() {
  // Needs the database, the statements and the queued nodes, so it runs before they are released.
  Flush();
  CloseFile();
  entries_.clear();
  pending_.clear();
  clearPending_ = false;
  writeFailing_ = false;
}

template <class T> const T* Settings::Find(std::string_view key) const {
  const auto it = entries_.find(key);
  return it != entries_.end() && it->second.present ? std::get_if<T>(&it->second.value) : nullptr;
}

int Settings::GetInt(std::string_view key, int def) const {
  const int* value = Find<int>(key);
  return value ? *value : def;
}

float Settings::GetFloat(std::string_view key, float def) const {
  const float* value = Find<float>(key);
  return value ? *value : def;
}

std::string Settings::GetString(std::string_view key, std::string_view def) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(def);
}

bool Settings::HasKey(std::string_view key) const {
  const auto it = entries_.find(key);
  return it != entries_.end() && it->second.present;
}

template <class T, class V> void Settings::Put(std::string_view key, const V& value) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    it = entries_.emplace(std::string(key), Entry{Value(std::in_place_type<T>, value)}).first;
  } else {
    Entry& entry = it->second;
    T* held = std::get_if<T>(&entry.value);
    if (entry.present && held && SameValue(*held, value)) return;  // nothing to write
    if (held) {
      *held = value;
    } else {
      entry.value.template emplace<T>(value);
    }
    entry.present = true;
  }
  MarkPending(*it);
}

void Settings::SetInt(std::string_view key, int value) { Put<int>(key, value); }
void Settings::SetFloat(std::string_view key, float value) { Put<float>(key, value); }
void Settings::SetString(std::string_view key, std::string_view value) { Put<std::string>(key, value); }

void Settings::DeleteKey(std::string_view key) {
  const auto it = entries_.find(key);
  if (it == entries_.end() || !it->second.present) return;
  // With no file there is no deletion to write, so the entry can go at once. Otherwise it stays as
  // a marker that tells Flush to delete the row.
  if (!db_) {
    entries_.erase(it);
    return;
  }
  it->second.present = false;
  MarkPending(*it);
}

void Settings::DeleteAll() {
  entries_.clear();
  // The queue points into the entries just destroyed, so it has to be emptied with them. The
  // single clear statement covers their rows.
  pending_.clear();
  clearPending_ = db_ != nullptr;
}

// Queues a node at most once, so several changes to a key within a frame become one write of its
// latest state. The raw pointer stays valid because unordered_map does not move its elements when
// it rehashes; only erasing the node ends it.
void Settings::MarkPending(Map::value_type& node) {
  if (!db_ || node.second.pending) return;
  node.second.pending = true;
  pending_.push_back(&node);
}

void Settings::EndFrame() { Flush(); }

void Settings::Save() {
  // In WAL mode a checkpoint syncs the log and the database file.
  if (Flush() && db_) { sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr); }
}

bool Settings::Flush() {
  if (!db_ || (pending_.empty() && !clearPending_)) return true;
  bool ok = Run(begin_.get());
  if (ok && clearPending_) ok = Run(clear_.get());
  for (std::size_t i = 0; ok && i < pending_.size(); ++i) {
    const auto& [key, entry] = *pending_[i];
    if (!entry.present) {
      BindText(delete_.get(), 1, key);
      ok = Run(delete_.get());
      continue;
    }
    sqlite3_stmt* upsert = upsert_.get();
    BindText(upsert, 1, key);
    sqlite3_bind_int(upsert, 2, static_cast<int>(entry.value.index()));
    if (const int* i32 = std::get_if<int>(&entry.value)) {
      sqlite3_bind_int(upsert, 3, *i32);
    } else if (const float* f = std::get_if<float>(&entry.value)) {
      sqlite3_bind_double(upsert, 3, *f);
    } else {
      BindText(upsert, 3, std::get<std::string>(entry.value));
    }
    ok = Run(upsert);
  }
  ok = ok && Run(commit_.get());
  if (!ok) {
    // Everything stays pending, so a later frame retries the whole write.
    if (!writeFailing_) {
      Log::Error(fmt::format("Settings: cannot write \"{}\": {}; retrying while the game runs", file_.string(),
                             sqlite3_errmsg(db_.get())));
    }
    writeFailing_ = true;
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  writeFailing_ = false;
  clearPending_ = false;
  for (Map::value_type* node : pending_) {
    node->second.pending = false;
    if (!node->second.present) entries_.erase(entries_.find(std::string_view(node->first)));
  }
  pending_.clear();
  return true;
}

}  // namespace engine
