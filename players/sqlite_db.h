// A thin hold on one SQLite database: statements bound and stepped in one
// call, every result code kept, so a caller can tell a full disk from a
// damaged file from a file another program holds.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tavvy {

using SqlValue = std::variant<std::int64_t, double, QByteArray>;

class SqliteDb {
 public:
  SqliteDb() = default;
  ~SqliteDb();
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;

  // Opens (creating) the file; false with Code() set when it cannot.
  bool Open(const QString& path);
  void Close();
  bool IsOpen() const { return db_ != nullptr; }

  // Runs `sql` with `values` bound to its ?s; each row goes to `row`, its
  // columns as integers, reals or bytes. False with Code() set on failure.
  bool Run(const char* sql, const std::vector<SqlValue>& values = {},
           const std::function<void(const std::vector<SqlValue>&)>& row = {});
  // The first column of the first row as text ("ok" from quick_check).
  QByteArray Text(const char* sql);

  // The last failure: SQLite's primary result code, and the errno under it
  // where the system gave one.
  int Code() const { return code_; }
  int SystemError() const { return systemError_; }
  bool Damaged() const;  // the file is no database, or a damaged one
  bool Busy() const;     // another program holds it

 private:
  sqlite3_stmt* Prepared(const char* sql);
  bool Fail(int code);

  sqlite3* db_ = nullptr;
  std::vector<std::pair<const char*, sqlite3_stmt*>> statements_;  // by the text's address: the callers' texts are literals
  int code_ = 0;
  int systemError_ = 0;
};

}  // namespace tavvy
