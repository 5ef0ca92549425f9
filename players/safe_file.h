// Every file the game writes goes through here: a write lands whole or not
// at all, and what went wrong reaches the player once, in plain words.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <set>

namespace tavvy {

// What stands at a path, links followed.
enum class FileKind {
  Absent,   // nothing, not even a link
  Regular,  // a regular file, or a link to one
  Other,    // a folder, a FIFO, a device, a dangling or looping link: never read or written
};
FileKind KindOf(const QString& path);

// Replaces the file at `path` (through a link: the link's target) with
// `bytes`. The bytes go to a fresh file beside it, each write checked, and
// are synced before that file is renamed over the old one; on any failure
// the old file is left as it was. Returns 0, or the errno that stopped it.
int WriteWhole(const QString& path, const QByteArray& bytes);

// The player's words for a failed write: "cannot be written: the disk is full".
QString ProblemOf(int error);

// The player's words for a failed read: "cannot be read: the disk reported an error".
QString ReadProblemOf(int error);

// Where a file the game could not read whole is kept: "<path>.damaged-<date>",
// with "-2", "-3" and so on after it when that name is taken already.
QString KeptAsideName(const QString& path);

// Tells the player about the files of one store. A kind of failure is told
// once, and again only after every file that failed has been written since.
class FileReport {
 public:
  // A file that cannot be written, or that is not a file the game may use.
  std::function<void(const QString& path, const QString& problem)> onFailure;
  // A file read in part: `keptAs` holds it as it was.
  std::function<void(const QString& path, const QString& keptAs)> onDamaged;

  // Writes `bytes` to `path` (WriteWhole) and tells what came of it. A
  // non-null `keepAside` (the file as read, when it did not read whole) is
  // first written to KeptAsideName(path) and cleared; until it is, `path`
  // is not written. True when `path` was written.
  bool Write(const QString& path, const QByteArray& bytes, QByteArray& keepAside);

  void WriteFailed(const QString& path, int error);
  // Not written in this run, for a reason a write gives: told as that
  // write's failure would be, never tried again.
  void WillNotWrite(const QString& path, int error);
  void Unusable(const QString& path, const QString& problem);
  void Written(const QString& path);
  void KeptAside(const QString& path, const QString& keptAs);
  // Some file's last write failed.
  bool Failing() const { return !failing_.empty(); }

 private:
  void Tell(std::set<QString>& told, const QString& path, const QString& problem);
  std::set<QString> toldWrites_;    // kinds of write failure told since every file was last written
  std::set<QString> toldUnusable_;  // a file that is not one stays so: told once
  std::set<QString> failing_;       // files whose last write failed
};

// A file as first read: nothing there, every byte of it, or why it is not
// used. A file that could not be read is never written over in that run.
struct FileRead {
  bool present = false;  // something stands at the path
  QByteArray bytes;      // all of it; never null when present
  QString problem;       // "is not a regular file", "cannot be read: ..."
  bool Usable() const { return problem.isEmpty(); }
};
using FileReader = std::function<FileRead(const QString& path)>;
// Only a regular file, or a link to one, is read: a FIFO would block. Every
// read is checked to its end: a failing disk must not pass for an empty file.
FileRead ReadWhole(const QString& path);

}  // namespace tavvy
