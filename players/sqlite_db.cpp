/*
 * Wraps one SQLite connection: opens it read-write, keeps prepared statements for reuse, runs a
 * statement with bound values while passing each row to a callback, and remembers the last
 * failure's result code and errno. Every failing path goes through Fail, whose stored code Damaged
 * and Busy then read. Close finalizes the kept statements before closing the connection, and Open
 * calls Close first so that a reopen starts fresh.
 */
#include "players/sqlite_db.h"

#include <QFile>
#include <cerrno>
#include <sqlite3.h>

namespace tavvy {

SqliteDb::~SqliteDb() { Close(); }

bool SqliteDb::Open(const QString& path) {
  Close();
  const int code = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  // SQLite opens a file it may not write read-only: the game could not keep its history there.
  if (code == SQLITE_OK && sqlite3_db_readonly(db_, "main") == 1) {
    Close();
    // A read-only open is reported as a refusal to write (EACCES), even though the open itself
    // returned OK.
    code_ = SQLITE_READONLY;
    systemError_ = EACCES;
    return false;
  }
  if (code == SQLITE_OK) {
    sqlite3_extended_result_codes(db_, 1);
    return true;
  }
  Fail(code);
  // db_ may still hold a handle after a failed open; Fail reads its errno first, then Close
  // releases it.
  Close();
  return false;
}

void SqliteDb::Close() {
  // Statements are finalized before the connection is closed; otherwise close_v2 would only defer
  // the close until they are.
  for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  statements_.clear();
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool SqliteDb::Fail(int code) {
  // SQLite keeps the errno only for some failures (not a write past the
  // size limit): the last one the calls left is the next best.
  const int left = errno;
  // Only the primary result code, the low 8 bits, is kept, so an extended code such as
  // SQLITE_IOERR_WRITE compares as SQLITE_IOERR.
  code_ = code & 0xff;
  systemError_ = db_ ? sqlite3_system_errno(db_) : 0;
  // errno left by other calls is not used for busy, locked or full, so those keep 0 when SQLite
  // gave none.
  if (systemError_ == 0 && code_ != SQLITE_BUSY && code_ != SQLITE_LOCKED && code_ != SQLITE_FULL) systemError_ = left;
  // Returns false so that callers can return Fail(code) directly.
  return false;
}

bool SqliteDb::Damaged() const { return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB; }
bool SqliteDb::Busy() const { return code_ == SQLITE_BUSY || code_ == SQLITE_LOCKED; }

sqlite3_stmt* SqliteDb::Prepared(const char* sql) {
  for (auto& [text, statement] : statements_)
    if (text == sql) return statement;
  sqlite3_stmt* statement = nullptr;
  // SQLITE_PREPARE_PERSISTENT tells SQLite the statement will be kept and reused.
  const int code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  if (code != SQLITE_OK) {
    Fail(code);
    return nullptr;
  }
  statements_.emplace_back(sql, statement);
  return statement;
}

bool SqliteDb::Run(const char* sql, const std::vector<SqlValue>& values,
                   const std::function<void(const std::vector<SqlValue>&)>& row) {
  if (!db_) return Fail(SQLITE_MISUSE);
  sqlite3_stmt* statement = Prepared(sql);
  if (!statement) return false;
  // Reset and cleared before binding, so a statement left mid-run, or holding the last call's
  // values, starts over.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  for (int i = 0; i < static_cast<int>(values.size()); ++i) {
    const SqlValue& v = values[static_cast<std::size_t>(i)];
    if (const auto* n = std::get_if<std::int64_t>(&v)) sqlite3_bind_int64(statement, i + 1, *n);
    else if (const auto* d = std::get_if<double>(&v)) sqlite3_bind_double(statement, i + 1, *d);
    else {
      const QByteArray& bytes = std::get<QByteArray>(v);
      // Bound as text; SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's array need
      // not outlive the call.
      sqlite3_bind_text(statement, i + 1, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    }
  }
  int code;
  // Cleared so that Fail does not pick up an errno left over from before this run.
  errno = 0;
  while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    // Without a callback, rows are stepped through and dropped.
    if (!row) continue;
    std::vector<SqlValue> columns;
    for (int c = 0; c < sqlite3_column_count(statement); ++c) {
      switch (sqlite3_column_type(statement, c)) {
        case SQLITE_INTEGER: columns.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(statement, c))); break;
        case SQLITE_FLOAT: columns.emplace_back(sqlite3_column_double(statement, c)); break;
        default: {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
          // The default case covers text, blobs and NULL; a NULL gives an empty array.
          columns.emplace_back(QByteArray(text ? text : "", sqlite3_column_bytes(statement, c)));
        }
      }
    }
    row(columns);
  }
  // The errno under a failure is read before the reset can clear it.
  const bool done = code == SQLITE_DONE || Fail(code);
  sqlite3_reset(statement);
  return done;
}

QByteArray SqliteDb::Text(const char* sql) {
  QByteArray text;
  const bool ran = Run(sql, {}, [&text](const std::vector<SqlValue>& row) {
    // Keeps only the first column of the first row; a value that is not text leaves the result
    // null.
    if (text.isNull() && !row.empty())
      if (const auto* bytes = std::get_if<QByteArray>(&row[0])) text = *bytes;
  });
  // A failure gives a null array, as a query that returns no row does.
  return ran ? text : QByteArray();
}

}  // namespace tavvy
