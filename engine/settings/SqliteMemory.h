#pragma once
// SQLite's memory comes from the engine's block pool (see SqliteMemory.cpp). Settings installs it
// while the program starts, before any SQLite call: SQLite takes it only before it initialises.

namespace engine {

// True when SQLite took it.
bool UseBlockPoolForSqlite();

}  // namespace engine
