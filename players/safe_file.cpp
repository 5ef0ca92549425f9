/*
 * Writes files so that each one is replaced whole or left as it was, reads a file only when it is
 * a regular one, and turns errno values into words the player can read. WriteWhole resolves a link
 * to its target and makes the folder. It then has Replace write and sync a "<target>.writing" file
 * beside the target and rename it over the target, and finally syncs the folder; each step returns
 * 0 or an errno. FileReport sits above this: Write first keeps aside a damaged copy, then writes,
 * and passes each failure through Tell so a problem text reaches onFailure once per set. ReadWhole
 * returns a FileRead whose problem, when set, keeps the file from being used.
 */
#include "players/safe_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavvy {
namespace {

// Closes on every path out, keeping the errno that mattered.
class Fd {
 public:
  // Owns `fd` from here on; a negative value means there is nothing to close.
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) {
      // close() can overwrite errno, so it is put back and the value left by the call that
      // actually failed survives the cleanup.
      const int saved = errno;
      ::close(fd_);
      errno = saved;
    }
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closes now and returns close()'s result; fd_ becomes -1 first, so the destructor never closes
  // the same descriptor a second time.
  int Close() { return ::close(std::exchange(fd_, -1)); }

 private:
  int fd_;
};

// Loops because write() may take only part of the buffer: after 100 of 250 bytes are written, data
// moves on by 100 and 150 remain. An interrupted call is tried again. A write of 0 bytes would
// loop forever, so it is reported as ENOSPC. Returns 0 or the errno.
int WriteAll(int fd, const char* data, qsizetype size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    data += n;
    size -= n;
  }
  return 0;
}

int MakeFolder(const QString& folder) {
  // mkpath reports only true or false, so errno is cleared before the call and read after it.
  errno = 0;
  if (QDir().mkpath(folder)) return 0;
  // A failure that left no errno still returns EACCES, so it can never read as success (0).
  return errno ? errno : EACCES;
}

// Writes `bytes` to `temporary` and puts it in `target`'s place.
int Replace(const QByteArray& target, const QByteArray& temporary, const QByteArray& bytes) {
  // The old file's mode is read so that the new file can keep its permissions.
  struct stat old {};
  const bool existed = ::stat(target.constData(), &old) == 0;
  ::unlink(temporary.constData());  // left by a write that was killed
  // O_EXCL fails rather than reuse a file made at that name since the unlink, and O_NOFOLLOW
  // refuses a link there, so the bytes go only into a file this call created.
  Fd fd(::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (fd.get() < 0) return errno;
  int error = WriteAll(fd.get(), bytes.constData(), bytes.size());
  // Only the permission bits (07777) are copied; a target that did not exist gets the mode that
  // 0666 and the umask give.
  if (!error && existed && ::fchmod(fd.get(), old.st_mode & 07777) != 0) error = errno;
  // The data is synced before the rename, so the target never names a file whose bytes are not yet
  // on disk.
  if (!error && ::fsync(fd.get()) != 0) error = errno;
  // close() can report a write error that was deferred, so its result counts as a failure too.
  if (!error && fd.Close() != 0) error = errno;
  if (!error && ::rename(temporary.constData(), target.constData()) != 0) error = errno;
  // Any failure removes the partial temporary file. The target stays untouched because the rename,
  // the only step that changes it, comes last.
  if (error) ::unlink(temporary.constData());
  return error;
}

}  // namespace

FileKind KindOf(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat st {};
  // lstat looks at a link itself; if it fails, the path counts as Absent.
  if (::lstat(name.constData(), &st) != 0) return FileKind::Absent;
  // stat() fails for a dangling link and for a loop.
  if (S_ISLNK(st.st_mode) && ::stat(name.constData(), &st) != 0) return FileKind::Other;
  // For a link, st now describes the link's target.
  return S_ISREG(st.st_mode) ? FileKind::Regular : FileKind::Other;
}

int WriteWhole(const QString& path, const QByteArray& bytes) {
  // A link stays a link: its target is what gets replaced.
  const QString target = KindOf(path) == FileKind::Regular ? QFileInfo(path).canonicalFilePath() : path;
  const QString folder = QFileInfo(target).absolutePath();
  if (const int error = MakeFolder(folder)) return error;
  // The temporary file sits in the target's own folder, so the rename stays within one file
  // system.
  const int error = Replace(QFile::encodeName(target), QFile::encodeName(target + QStringLiteral(".writing")), bytes);
  if (error) return error;
  // The rename itself is on disk only once the folder is: until then the
  // write is not done, and is tried again. A file system that cannot sync
  // a folder (EINVAL) has nothing more to do.
  Fd dir(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return errno;
  if (::fsync(dir.get()) != 0 && errno != EINVAL) return errno;
  return 0;
}

// Several errnos share one message; any other errno is shown through strerror, decoded from the
// locale's encoding.
QString ProblemOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return QCoreApplication::translate("Files", "cannot be written: the disk is full");
    case EFBIG:
      return QCoreApplication::translate("Files", "cannot be written: the file would be larger than this system allows");
    case EACCES:
    case EPERM:
      return QCoreApplication::translate("Files", "cannot be written: you have no permission to change it");
    case EROFS:
      return QCoreApplication::translate("Files", "cannot be written: the disk is read-only");
    case EIO:
      return QCoreApplication::translate("Files", "cannot be written: the disk reported an error");
    case ENOTDIR:
    case EEXIST:
      return QCoreApplication::translate(
          "Files", "cannot be written: something that is not a folder stands in its folder's place");
    default:
      return QCoreApplication::translate("Files", "cannot be written: %1")
          .arg(QString::fromLocal8Bit(std::strerror(error)));
  }
}

QString ReadProblemOf(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return QCoreApplication::translate("Files", "cannot be read: you have no permission to read it");
    case EIO:
      return QCoreApplication::translate("Files", "cannot be read: the disk reported an error");
    case EMFILE:
    case ENFILE:
      return QCoreApplication::translate("Files", "cannot be read: too many files are open");
    default:
      return QCoreApplication::translate("Files", "cannot be read: %1").arg(QString::fromLocal8Bit(std::strerror(error)));
  }
}

QString KeptAsideName(const QString& path) {
  const QString name =
      path + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString free = name;
  // Any kind of entry, even a dangling link, makes a name taken; the loop stops at the first name
  // where KindOf finds nothing.
  for (int n = 2; KindOf(free) != FileKind::Absent; ++n) free = name + QStringLiteral("-%1").arg(n);
  return free;
}

void FileReport::Tell(std::set<QString>& told, const QString& path, const QString& problem) {
  // insert(...).second is false when the problem is already in `told`, so only new problem texts
  // reach onFailure, and only when a callback is set.
  if (told.insert(problem).second && onFailure) onFailure(path, problem);
}

bool FileReport::Write(const QString& path, const QByteArray& bytes, QByteArray& keepAside) {
  // The damaged copy is written first. If keeping it fails, `path` is not written either, so the
  // only copy of what was read is not lost.
  if (!keepAside.isNull()) {
    const QString aside = KeptAsideName(path);
    if (const int error = WriteWhole(aside, keepAside)) {
      WriteFailed(path, error);
      return false;
    }
    // Cleared only once it is written, so a failed try keeps it for the next one.
    keepAside = QByteArray();
    KeptAside(path, aside);
  }
  if (const int error = WriteWhole(path, bytes)) {
    WriteFailed(path, error);
    return false;
  }
  Written(path);
  return true;
}

void FileReport::WriteFailed(const QString& path, int error) {
  // The path stays in failing_ until a later write of it succeeds.
  failing_.insert(path);
  Tell(toldWrites_, path, ProblemOf(error));
}

// Told like a write failure, but the path is not added to failing_, so it never keeps Failing()
// true.
void FileReport::WillNotWrite(const QString& path, int error) { Tell(toldWrites_, path, ProblemOf(error)); }

void FileReport::Unusable(const QString& path, const QString& problem) { Tell(toldUnusable_, path, problem); }

void FileReport::Written(const QString& path) {
  failing_.erase(path);
  // Once no file is failing, the kinds already told are forgotten, so a later failure of any kind
  // is told again.
  if (failing_.empty()) toldWrites_.clear();
}

void FileReport::KeptAside(const QString& path, const QString& keptAs) {
  if (onDamaged) onDamaged(path, keptAs);
}

FileRead ReadWhole(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  const QString notAFile = QCoreApplication::translate("Files", "is not a regular file");
  struct stat st {};
  if (::lstat(name.constData(), &st) != 0)
    // Nothing there, or a file in its folder's place, which its write will tell.
    return errno == ENOENT || errno == ENOTDIR ? FileRead{} : FileRead{true, {}, ReadProblemOf(errno)};
  // A link whose target cannot be reached counts as not a regular file.
  if (S_ISLNK(st.st_mode) && ::stat(name.constData(), &st) != 0) return {true, {}, notAFile};
  if (!S_ISREG(st.st_mode)) return {true, {}, notAFile};
  // Not blocking: a FIFO put in the file's place since would hold the open.
  Fd fd(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  // A looping link, or a file gone since the lstat, is reported as not a regular file rather than
  // as a read error.
  if (fd.get() < 0) return {true, {}, errno == ELOOP || errno == ENOENT ? notAFile : ReadProblemOf(errno)};
  if (::fstat(fd.get(), &st) != 0) return {true, {}, ReadProblemOf(errno)};
  // Checked again on the open descriptor, because the path may have changed between lstat and
  // open; only this check covers what was actually opened.
  if (!S_ISREG(st.st_mode)) return {true, {}, notAFile};
  // Starts empty but not null, so an empty file reads as present with non-null bytes, as FileRead
  // requires.
  QByteArray bytes("");
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {true, {}, ReadProblemOf(errno)};
    // End of file: every byte has been read.
    if (n == 0) return {true, bytes, {}};
    bytes.append(buffer, n);
  }
}

}  // namespace tavvy
