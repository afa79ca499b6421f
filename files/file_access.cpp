#include "files/file_access.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <utility>
#include <vector>

#include "codepage/cp437.hpp"
#include "files/file_descriptor.hpp"

namespace files {
namespace {

std::string systemReason(int error) {
  return std::strerror(error);
}

// Writes everything, retrying after interruptions; false with errno set on failure.
bool writeAll(int fd, std::string_view bytes) noexcept {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// What the umask leaves of 0666, for a file that replaces none.
mode_t defaultFileMode() noexcept {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Where a replacement goes and whether it may: a symbolic link is followed to the regular file it
// names, so the new file takes the place of that file, beside it. Only a regular file the user may
// write is replaced; anything else is refused before a byte is written.
struct Target {
  std::string path;     // the file to replace (the link's target for a link)
  bool exists = false;  // a file is there to replace
  mode_t mode = 0;      // its permission bits, without set-id and sticky bits
  uid_t owner = 0;      // its owner and group, which the new file keeps where the system lets it
  gid_t group = 0;
  std::string problem;  // why it must not be replaced; empty when it may
};

// As many links as the system itself follows for one name before it gives up (ELOOP). One count
// serves every link looked at for one target, the folders' links and their targets' as much as the
// file's own chain, so that links that lead back into themselves end the search at once instead of
// multiplying it.
constexpr int MOST_LINKS = 40;

// The links looked at so far for one target; false (and ELOOP its reason) past MOST_LINKS.
class LinkBudget {
 public:
  [[nodiscard]] bool spend() noexcept { return ++spent_ <= MOST_LINKS; }

 private:
  int spent_ = 0;
};

// Whether a link may be followed for writing: one the user placed, or one root placed. A link another
// user placed in a folder the user shares with them could aim the write at any file the user owns.
bool linkTrusted(const struct stat& link) noexcept {
  return link.st_uid == ::geteuid() || link.st_uid == 0;
}

// Why a folder on the way to `path` must not be written through: a symbolic link among the folders
// named, or among those of a trusted link's own target, that belongs to another user. Empty when
// none does.
std::string untrustedFolderLink(const std::string& path, LinkBudget& budget) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
    const std::string prefix = folder.substr(0, end);
    struct stat info {};
    if (!prefix.empty() && ::lstat(prefix.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
      if (!budget.spend()) return systemReason(ELOOP);
      if (!linkTrusted(info)) return "the symbolic link " + prefix + " belongs to another user";
      std::string text(PATH_MAX, '\0');
      const ssize_t length = ::readlink(prefix.c_str(), text.data(), text.size());
      if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        const std::filesystem::path next(text);
        const std::filesystem::path resolved =
            next.is_absolute() ? next : std::filesystem::path(prefix).parent_path() / next;
        // The link's target as a folder: its own folders are checked, and it is one itself.
        if (std::string problem = untrustedFolderLink((resolved / "x").string(), budget); !problem.empty())
          return problem;
      }
    }
    if (end == std::string::npos) break;
  }
  return {};
}

// Whether a sticky folder (mode 1777, as /tmp) lets the user take away a file of it: the file or
// the folder must be theirs. A rename over the file needs that, and so does the removal of a second
// name given to it, so a file the user may write but not remove there is refused before anything.
bool stickyFolderForbids(const std::string& path, const struct stat& file) noexcept {
  const uid_t user = ::geteuid();
  if (user == 0 || file.st_uid == user) return false;
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  struct stat info {};
  if (::stat(folder.empty() ? "." : folder.c_str(), &info) != 0) return false;
  return (info.st_mode & S_ISVTX) != 0 && info.st_uid != user;
}

Target findTarget(const std::string& diskName) {
  Target target;
  target.path = diskName;
  LinkBudget budget;
  if (std::string problem = untrustedFolderLink(diskName, budget); !problem.empty()) {
    target.problem = std::move(problem);
    return target;
  }
  struct stat info {};
  if (::lstat(diskName.c_str(), &info) != 0) {
    // Nothing there to lose; creating the temporary file reports a missing directory and the like.
    return target;
  }
  target.exists = true;
  // Each link of a chain is looked at, not only the last file: any of them could be another user's.
  while (S_ISLNK(info.st_mode)) {
    if (!budget.spend()) {
      target.problem = systemReason(ELOOP);
      return target;
    }
    if (!linkTrusted(info)) {
      target.problem = "the symbolic link belongs to another user";
      return target;
    }
    std::string text(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : PATH_MAX), '\0');
    const ssize_t length = ::readlink(target.path.c_str(), text.data(), text.size());
    if (length < 0) {
      target.problem = systemReason(errno);
      return target;
    }
    text.resize(static_cast<std::size_t>(length));
    const std::filesystem::path next(text);
    target.path = next.is_absolute() ? next.string()
                                     : (std::filesystem::path(target.path).parent_path() / next).string();
    // A name without a folder stays in the folder already checked.
    const bool otherFolder = text.find('/') != std::string::npos;
    if (std::string problem = otherFolder ? untrustedFolderLink(target.path, budget) : std::string();
        !problem.empty()) {
      target.problem = std::move(problem);
      return target;
    }
    if (::lstat(target.path.c_str(), &info) != 0) {
      target.problem = errno == ENOENT ? "the link points to a missing file" : systemReason(errno);
      return target;
    }
  }
  if (S_ISDIR(info.st_mode)) {
    target.problem = systemReason(EISDIR);
  } else if (!S_ISREG(info.st_mode)) {
    target.problem = "not a regular file";
  } else if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) {
    // The rename needs only the directory's permission; a file the user may not write stays.
    target.problem = systemReason(errno);
  } else if (stickyFolderForbids(target.path, info)) {
    target.problem = systemReason(EPERM);
  }
  target.mode = info.st_mode & 0777;
  target.owner = info.st_uid;
  target.group = info.st_gid;
  return target;
}

void syncDirectory(const std::filesystem::path& directory) noexcept {
  const FileDescriptor fd(
      ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.open()) ::fsync(fd.get());  // the rename is done either way; this only makes it durable sooner
}

// The hidden names a save gives its files beside `path`: ".NAME.XXXXXX" while one is being made,
// and ".NAME.old.XXXXXX" for the file being replaced, kept whole and waiting to become the backup.
// Only the second is ever worth more than its removal to a later save.
constexpr std::string_view KEPT_MARK = "old.";
constexpr std::size_t RANDOM_LETTERS = 6;

std::string temporaryPattern(const std::string& path, std::string_view mark = {}) {
  const std::filesystem::path file(path);
  std::string hidden(1, '.');
  hidden += file.filename().string();
  hidden += '.';
  hidden += mark;
  hidden += "XXXXXX";
  return (file.parent_path() / hidden).string();
}

// A temporary name beside `path` that nothing stands under yet, filled in as mkstemp fills it.
std::string freshTemporaryName(const std::string& path, std::string_view mark = {}) {
  static constexpr std::string_view LETTERS =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::random_device source;
  std::string name = temporaryPattern(path, mark);
  for (std::size_t i = name.size() - RANDOM_LETTERS; i < name.size(); ++i)
    name[i] = LETTERS[source() % LETTERS.size()];
  return name;
}

// Whether `entry` (a name in the folder, no path) is one of the names temporaryPattern gives
// beside `path` with `mark`, the random letters as mkstemp chooses them.
bool temporaryOf(std::string_view entry, const std::string& path, std::string_view mark) {
  const std::string stem = '.' + std::filesystem::path(path).filename().string() + '.' + std::string(mark);
  if (entry.size() != stem.size() + RANDOM_LETTERS || !entry.starts_with(stem)) return false;
  for (const char c : entry.substr(stem.size()))
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) return false;
  return true;
}

// The folder's saves one at a time: a save holds this lock on its folder from before its first
// temporary name until after its last, so that whatever temporary names a save finds there under
// the lock were left by a save that ended without cleaning up (a SIGKILL, a power cut). Two
// programs saving one name wait for each other instead of racing over the backup. Where the
// system gives no lock (a folder that may not be read, a file system without flock), saves go on
// without it and leave old temporary names alone.
class FolderLock {
 public:
  explicit FolderLock(const std::string& path) noexcept {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.open()) return;
    int result = 0;
    while ((result = ::flock(fd.get(), LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (result == 0) fd_ = std::move(fd);
  }
  [[nodiscard]] bool held() const noexcept { return fd_.open(); }

 private:
  FileDescriptor fd_;
};

// Whether the two files hold the same bytes, read a block at a time.
bool sameBytes(const std::string& first, const std::string& second) {
  const FileDescriptor a(::open(first.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  const FileDescriptor b(::open(second.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!a.open() || !b.open()) return false;
  std::vector<char> left(1U << 16U);
  std::vector<char> right(left.size());
  for (;;) {
    const ssize_t n = ::read(a.get(), left.data(), left.size());
    if (n < 0) return false;
    std::size_t got = 0;
    while (got < static_cast<std::size_t>(n)) {
      const ssize_t m = ::read(b.get(), right.data() + got, static_cast<std::size_t>(n) - got);
      if (m <= 0) return false;
      got += static_cast<std::size_t>(m);
    }
    if (std::memcmp(left.data(), right.data(), got) != 0) return false;
    if (n == 0) {
      char extra = 0;
      return ::read(b.get(), &extra, 1) == 0;
    }
  }
}

// What saves that ended half-way left beside `path` (and its backup, when the backup is kept in the
// same folder), taken care of as the next save of that name begins, under the folder's lock: a
// temporary name of the user's own is removed, and an old file kept for the backup becomes the
// backup if the wage file had already been replaced (its bytes differ), which finishes that save;
// if not, it is removed, which undoes it. Another user's names, and anything not a regular file,
// stay; for root, whose saves give their files the owner of the file replaced, that owner's names
// are its own too.
void finishEndedSaves(const std::string& path, const std::string* backupPath, const Target& replaced) {
  const uid_t user = ::geteuid();
  const auto madeBySave = [&](const struct stat& info) {
    return info.st_uid == user || (user == 0 && replaced.exists && info.st_uid == replaced.owner);
  };
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
  if (listing == nullptr) return;
  std::vector<std::string> removed;
  std::vector<std::pair<struct timespec, std::string>> kept;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    const bool ours =
        temporaryOf(name, path, {}) || (backupPath != nullptr && temporaryOf(name, *backupPath, {}));
    const bool keptOld = backupPath != nullptr && temporaryOf(name, *backupPath, KEPT_MARK);
    if (!ours && !keptOld) continue;
    const std::string full = (folder / std::string(name)).string();
    struct stat info {};
    if (::lstat(full.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || !madeBySave(info)) continue;
    if (ours)
      removed.push_back(full);
    else
      kept.emplace_back(info.st_ctim, full);
  }
  ::closedir(listing);
  for (const std::string& name : removed)
    ::unlink(name.c_str());
  // Oldest first, so that of several the latest save's is the backup in the end.
  std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
    return a.first.tv_sec != b.first.tv_sec ? a.first.tv_sec < b.first.tv_sec
                                            : a.first.tv_nsec < b.first.tv_nsec;
  });
  for (const auto& [changed, name] : kept) {
    if (sameFileAtPaths(name, path) || sameBytes(name, path) ||
        std::rename(name.c_str(), backupPath->c_str()) != 0)
      ::unlink(name.c_str());
  }
}

// Whether a link(2) failed only because the system gives no second name for this file here: across
// file systems, on one without hard links, for a file of another user (protected_hardlinks), or at
// the most names a file may have.
bool noHardLink(int error) noexcept {
  return error == EXDEV || error == EPERM || error == EMLINK || error == ENOTSUP || error == ENOSYS;
}

// Gives the file `existing` a second, temporary name beside `besidePath`; empty with errno set when
// the system refuses.
std::string linkToTemporary(const std::string& existing, const std::string& besidePath,
                            std::string_view mark) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = freshTemporaryName(besidePath, mark);
    if (::link(existing.c_str(), name.c_str()) == 0) return name;
    if (errno != EEXIST) return {};
  }
  errno = EEXIST;
  return {};
}

// A file being written under a temporary name; removed unless it is handed over with release().
class Temporary {
 public:
  Temporary() = default;
  explicit Temporary(std::string name) : name_(std::move(name)) {}
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;
  Temporary(Temporary&& other) noexcept : name_(std::move(other.name_)) { other.name_.clear(); }
  Temporary& operator=(Temporary&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~Temporary() {
    if (!name_.empty()) ::unlink(name_.c_str());
  }
  [[nodiscard]] const std::string& name() const noexcept { return name_; }
  [[nodiscard]] bool empty() const noexcept { return name_.empty(); }
  void release() noexcept { name_.clear(); }

 private:
  std::string name_;
};

// The outcome of one step: the system's error number, 0 for success.
using Error = int;

// The owner and group a new file takes over from the file it replaces, as an editor run by root
// keeps them: root gives both; another user can give only a group of their own, and keeps their
// own otherwise.
void takeOwnership(int fd, const Target& like) noexcept {
  if (!like.exists) return;
  // Where the system refuses (a file system without owners, a group the user is not in), the new
  // file stays the user's, as a file they create.
  const bool root = ::geteuid() == 0;
  [[maybe_unused]] const int refused = ::fchown(fd, root ? like.owner : static_cast<uid_t>(-1), like.group);
}

// Writes a new file beside `path` with `mode`, owned as `like` is, filled by `fill` (which returns 0
// or an error number), flushed and synced.
Error writeTemporary(const std::string& path, mode_t mode, const Target& like,
                     const std::function<Error(int)>& fill, const SaveFault& fault, Temporary& made) {
  const auto injected = [&fault](SaveStep step) { return fault && fault(step); };
  std::string name = temporaryPattern(path);
  FileDescriptor fd(injected(SaveStep::CreateTemporary) ? (errno = EACCES, -1)
                                                        : ::mkostemp(name.data(), O_CLOEXEC));
  if (!fd.open()) return errno;
  Temporary file(name);
  takeOwnership(fd.get(), like);  // before the mode: a change of owner clears set-id bits
  Error error = ::fchmod(fd.get(), mode) != 0 ? errno : fill(fd.get());
  if (error == 0 && injected(SaveStep::Sync)) error = EIO;
  if (error == 0 && ::fsync(fd.get()) != 0) error = errno;
  if (const Error closed = fd.close(); closed != 0 && error == 0) error = closed;
  if (error == 0) made = std::move(file);
  return error;
}

// The signals that end a program when it is asked to (Ctrl-C, kill, a closed terminal, a timer),
// held back over a replacement: one that arrives meanwhile takes its course once the files are as
// before or as after and the temporary names are gone, so that the program ends (the screens' own
// handlers giving the terminal back) with nothing left behind. A fault of the program itself
// (SIGSEGV) is not held, nor SIGXFSZ, which the programs ignore so that the write fails instead.
// A signal the program ignores (SIGHUP under nohup, SIGINT in a job a script started in the
// background) is not held either: it would end nothing, so it must not stop the save; nor is one
// the caller holds already, which is theirs to take when they choose.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld() noexcept {
    sigemptyset(&holding_);
    sigset_t before;
    if (::pthread_sigmask(SIG_BLOCK, nullptr, &before) != 0) return;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGVTALRM,
                             SIGPROF, SIGPOLL, SIGPWR, SIGXCPU}) {
      struct sigaction action {};
      if (sigismember(&before, signal) == 1) continue;
      if (::sigaction(signal, nullptr, &action) == 0 && (action.sa_flags & SA_SIGINFO) == 0 &&
          action.sa_handler == SIG_IGN)
        continue;
      sigaddset(&holding_, signal);
    }
    held_ = ::pthread_sigmask(SIG_BLOCK, &holding_, nullptr) == 0;
  }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;
  ~EndingSignalsHeld() {
    if (held_) ::pthread_sigmask(SIG_UNBLOCK, &holding_, nullptr);
  }

  // Whether one of the signals held is waiting to take its course.
  [[nodiscard]] bool waiting() const noexcept {
    sigset_t waiting;
    if (!held_ || ::sigpending(&waiting) != 0) return false;
    for (int signal = 1; signal < NSIG; ++signal)
      if (sigismember(&holding_, signal) == 1 && sigismember(&waiting, signal) == 1) return true;
    return false;
  }

 private:
  sigset_t holding_{};
  bool held_ = false;
};

// The old file's bytes copied into `fd` a block at a time, so that a file of any size costs one
// buffer. A copy of gigabytes takes a while: an ending signal that comes meanwhile stops it
// (EINTR), and the save is undone at once rather than after the copy.
Error copyInto(int fd, const std::string& from, const EndingSignalsHeld& held) {
  const FileDescriptor in(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!in.open()) return errno;
  std::vector<char> buffer(1U << 16U);
  for (;;) {
    if (held.waiting()) return EINTR;
    const ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return 0;
    if (!writeAll(fd, std::string_view(buffer.data(), static_cast<std::size_t>(n)))) return errno;
  }
}

// The old file kept whole under a hidden name beside the backup (".NAME.old.XXXXXX"): a hard link
// where the system gives one, else a copy with its permission bits, made under a name of its own
// and given the kept name only once complete, so that a save that finds it later may trust it.
Error keepOldBeside(const Target& old, const std::string& backupPath, const SaveFault& fault,
                    const EndingSignalsHeld& held, Temporary& kept) {
  const auto injected = [&fault](SaveStep step) { return fault && fault(step); };
  if (!injected(SaveStep::LinkOld)) {
    std::string linked = linkToTemporary(old.path, backupPath, KEPT_MARK);
    if (!linked.empty()) {
      kept = Temporary(std::move(linked));
      return 0;
    }
    // Another file system, a file system without hard links, or a file of another user that the
    // system will not link (protected_hardlinks): a copy does it.
    if (!noHardLink(errno)) return errno;
  }
  if (injected(SaveStep::CopyOld)) return ENOSPC;
  Temporary copy;
  if (const Error error = writeTemporary(
          backupPath, old.mode, old, [&old, &held](int fd) { return copyInto(fd, old.path, held); }, fault,
          copy);
      error != 0)
    return error;
  std::string name = freshTemporaryName(backupPath, KEPT_MARK);
  if (std::rename(copy.name().c_str(), name.c_str()) != 0) return errno;
  copy.release();
  kept = Temporary(std::move(name));
  return 0;
}

// Puts the temporary file in place of a file that did not exist when the save began, failing if
// one has appeared since.
Error createExclusively(const std::string& temporary, const std::string& path) {
  if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without an exclusive rename: a hard link fails the same way when the name is taken.
  if (::link(temporary.c_str(), path.c_str()) == 0) {
    ::unlink(temporary.c_str());
    return 0;
  }
  return errno;
}

// One replacement, with the old file kept under `backupName` when one is given. The new file takes
// its place first and the backup second, each in one step, so that a program killed at any point
// leaves each visible file as it was or as it is to be: the older backup stays until the wage file
// it backs is new, and the old wage file waits under a hidden name that the next save makes the
// backup (finishEndedSaves).
outcome::Result<void> replace(const std::string& fileName, const std::string* backupName, bool mustBeNew,
                              std::string_view bytes, mode_t newFileMode, const SaveFault& fault) {
  const auto injected = [&fault](SaveStep step) { return fault && fault(step); };
  const auto failed = [](Error error) { return outcome::fail(systemReason(error)); };
  // A failure of the backup's own steps names the backup.
  const auto backupFailed = [backupName](std::string reason) {
    return outcome::Failure{std::move(reason), 0, *backupName};
  };
  const std::string diskName = diskFileName(fileName);
  // The folder's turn first, so that what is found below stays as found until the save is done:
  // another save of the name that ran meanwhile has made the file this one replaces.
  const FolderLock lock(findTarget(diskName).path);
  const Target found = findTarget(diskName);
  if (mustBeNew && found.exists) return failed(EEXIST);
  if (!found.problem.empty()) return outcome::fail(found.problem);
  const bool keepOld = backupName != nullptr && found.exists;
  Target backup;
  if (keepOld) {
    backup = findTarget(diskFileName(*backupName));
    if (!backup.problem.empty()) return backupFailed(backup.problem);
  }
  if (lock.held()) {
    // A backup in another folder is left to the saves there: only this folder is locked.
    const std::string backupPath = keepOld                 ? backup.path
                                   : backupName != nullptr ? diskFileName(*backupName)
                                                           : "";
    const bool backupBeside = !backupPath.empty() && std::filesystem::path(backupPath).parent_path() ==
                                                         std::filesystem::path(found.path).parent_path();
    finishEndedSaves(found.path, backupBeside ? &backupPath : nullptr, found);
  }
  // Held before the first temporary name exists and given back after the last is gone (the objects
  // below that remove them end before this one); not over the looking above, which makes nothing
  // and must stay open to Ctrl-C however long a file system takes to answer.
  const EndingSignalsHeld held;

  // The new bytes first: whatever the disk or a limit refuses is refused before anything changes.
  // Set-id and sticky bits are never carried over: the new file is data, not a program.
  Temporary fresh;
  const Error written = writeTemporary(
      found.path, found.exists ? found.mode : newFileMode, found,
      [&](int fd) -> Error {
        if (injected(SaveStep::Write)) {  // as a full disk would: part of the data is written
          writeAll(fd, bytes.substr(0, bytes.size() / 2));
          return ENOSPC;
        }
        return writeAll(fd, bytes) ? 0 : errno;
      },
      fault, fresh);
  if (written != 0) return failed(written);

  Temporary kept;
  if (keepOld) {
    if (const Error error = keepOldBeside(found, backup.path, fault, held, kept); error != 0)
      return backupFailed(systemReason(error));
  }

  Error error = 0;
  if (injected(SaveStep::Rename))
    error = EIO;
  else if (found.exists)
    error = std::rename(fresh.name().c_str(), found.path.c_str()) != 0 ? errno : 0;
  else
    error = createExclusively(fresh.name(), found.path);
  if (error != 0) return failed(error);
  fresh.release();

  if (keepOld) {
    const Error placed = injected(SaveStep::PlaceBackup)                              ? EIO
                         : std::rename(kept.name().c_str(), backup.path.c_str()) != 0 ? errno
                                                                                      : 0;
    if (placed != 0) {
      // The old file back in its place, so that the failed save leaves both files as they were.
      if (std::rename(kept.name().c_str(), found.path.c_str()) == 0) kept.release();
      return backupFailed(systemReason(placed));
    }
    // A backup that already was the old file under another name (the same bytes) leaves the
    // temporary name standing: rename does nothing for two names of one file.
    ::unlink(kept.name().c_str());
    kept.release();
  }
  syncDirectory(std::filesystem::path(found.path).parent_path());
  if (keepOld) syncDirectory(std::filesystem::path(backup.path).parent_path());
  return {};
}

}  // namespace

outcome::Result<FileBytes> readFileBytes(const std::string& diskName, std::size_t limit) {
  // Not blocking: a pipe or device under the name must not hang the program.
  const FileDescriptor fd(::open(diskName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.open()) return outcome::fail(systemReason(errno));
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
    return outcome::fail(S_ISDIR(info.st_mode) ? systemReason(EISDIR) : "not a regular file");
  FileBytes out;
  // On the heap: a stack that may not grow (a tight limit on the address space) ends the program
  // with SIGSEGV, where an allocation that fails says "out of memory".
  std::vector<char> buffer(1U << 16U);
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return outcome::fail(systemReason(errno));
    if (n == 0) break;
    const std::size_t room = limit - out.bytes.size();
    const auto got = static_cast<std::size_t>(n);
    out.bytes.append(buffer.data(), got < room ? got : room);
    if (got > room) {
      out.truncated = true;
      break;
    }
  }
  return out;
}

std::string diskFileName(std::string_view screenName) {
  std::string name;
  name.reserve(screenName.size());
  for (const char c : screenName) {
    const std::string converted = codepage::localeCharacter(static_cast<std::uint8_t>(c));
    // A character the locale cannot write, or one that would come out as a separator, becomes "_".
    if (converted.empty() || (static_cast<unsigned char>(c) >= 0x80U &&
                              converted.find_first_of(std::string_view("/\0", 2)) != std::string::npos))
      name += '_';
    else
      name += converted;
  }
  return name;
}

bool filePresent(const std::string& fileName) noexcept {
  struct stat info {};
  return !fileName.empty() && ::lstat(diskFileName(fileName).c_str(), &info) == 0;
}

bool sameFileAtPaths(const std::string& first, const std::string& second) noexcept {
  struct stat a {};
  struct stat b {};
  return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

outcome::Result<void> replaceCheck(const std::string& fileName) {
  std::string problem = findTarget(diskFileName(fileName)).problem;
  if (!problem.empty()) return outcome::fail(std::move(problem));
  return {};
}

outcome::Result<void> replaceFile(const std::string& fileName, std::string_view bytes,
                                  const SaveFault& fault) {
  return replace(fileName, nullptr, false, bytes, defaultFileMode(), fault);
}

outcome::Result<void> createFile(const std::string& fileName, std::string_view bytes,
                                 const SaveFault& fault) {
  return replace(fileName, nullptr, true, bytes, defaultFileMode(), fault);
}

outcome::Result<void> replaceFileKeepingOld(const std::string& fileName, const std::string& backupName,
                                            std::string_view bytes, const SaveFault& fault) {
  return replace(fileName, &backupName, false, bytes, defaultFileMode(), fault);
}

}  // namespace files
